#pragma once
// The line of the home screen's card that says which story week it is, with its days:
// "Week 1 · 8–14 August 2021", 「第 1 週 · 8月8日－8月14日」.
#include <cstdint>
#include <string>

namespace game {

std::string WeekText(std::int32_t week, std::int32_t language);

}  // namespace game
