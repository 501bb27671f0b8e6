/*
 * Gives each child of a panel an EmojiChoice, reusing one that is already there, and points its
 * callbacks at copies of the owner's handlers. Wiring a panel again replaces the callbacks, so a
 * tap is still reported once.
 */
#include "game/screens/social/EmojiPanel.h"

#include "engine/core/Object.h"
#include "game/screens/social/EmojiChoice.h"

namespace game {

void WireEmojiPanel(engine::Object& panel, std::function<void(engine::Object&)> onEnter, std::function<void()> onExit,
                    std::function<void(const std::string&)> onClick) {
    for (std::size_t i = 0; i < panel.childCount(); ++i) {
        engine::Object& choice = *panel.child(i);
        EmojiChoice* c = choice.GetComponent<EmojiChoice>();
        if (!c) c = &choice.AddComponent<EmojiChoice>();
        c->onEnter = [onEnter](EmojiChoice& e) { onEnter(e.gameObject()); };
        c->onExit = [onExit](EmojiChoice&) { onExit(); };
        c->onClick = [onClick](EmojiChoice& e) { onClick(e.gameObject().name()); };
    }
}

}  // namespace game
