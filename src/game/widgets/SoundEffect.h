#pragma once
#include <cstdint>

namespace game {

// The effects the effect source plays: a button's click, a new bubble in the open conversation,
// a line arriving in a room that is not open, a push banner coming in.
enum class SoundEffect : std::int32_t { ButtonClick = 0, MessageBubble = 1, RoomMessage = 2, PushBanner = 3 };

}  // namespace game
