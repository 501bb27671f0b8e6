#pragma once
#include <cstdint>

namespace game {

// The effects the effect source plays.
enum class SoundEffect : std::int32_t { ButtonClick = 0, MessageBubble = 1 };

}  // namespace game
