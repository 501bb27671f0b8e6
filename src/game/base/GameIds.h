#pragma once
// Fixed ids the tables and the story share with the rest of the game (GlobalDefine gives them to
// the game under their documented names).
#include <cstdint>

namespace game::ids {

inline constexpr std::int32_t PlayerAccountID = 2001001;
inline constexpr std::int32_t TodoListBaseID = 15000000;

// The TodoList row of a story week.
constexpr std::int32_t TodoListID(std::int32_t week) { return TodoListBaseID + 100 * week; }

}  // namespace game::ids
