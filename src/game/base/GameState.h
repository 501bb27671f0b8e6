#pragma once
#include <cstdint>

namespace game {

// The game-state machine: None -> Init -> Loading -> Gameplay at start, and Init -> Loading ->
// Gameplay again at every restart.
enum class GameState : std::int32_t {
    None = 0,      // nothing has started yet
    Init = 1,      // content tables are being loaded
    Loading = 2,   // the saved game is loaded, or a new game is created
    Gameplay = 3,  // the game screens are open and the player plays
};

}  // namespace game
