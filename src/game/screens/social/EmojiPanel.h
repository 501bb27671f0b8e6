#pragma once
// Wires an emoji panel: every child of the panel is one emoji choice named by its picture; the
// pointer entering and leaving a choice and a tap on it go to the owner's handlers.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace game {

void WireEmojiPanel(engine::Object& panel, std::function<void(engine::Object&)> onEnter, std::function<void()> onExit,
                    std::function<void(const std::string&)> onClick);

}  // namespace game
