#pragma once
// A late-game progress: week 19, 300 posts, 40 chat rooms of 200 entries, a 200 KB story state.
#include "game/data/GameData.h"

namespace savebench {

game::GameData LateGameProgress();

}  // namespace savebench
