#pragma once
// The question the system screens ask before they change the progress: the message box with a
// localized text and two buttons, closing itself on a choice and on a tap on its background.
#include <cstdint>
#include <functional>

namespace game {

// False (logged) when the message box cannot be had.
bool AskToConfirm(std::int32_t textId, std::function<void()> yes, std::function<void()> no = {});

}  // namespace game
