#pragma once
// The two ways the system screens restart the game without leaving the scene. Each screen closes
// itself first, then calls one of these.
#include "game/data/GameData.h"

namespace game {

class GameRestart {
public:
    GameRestart() = delete;

    // A new game: delete "Save", close and forget every screen, detach the player controller from
    // the story manager, forget the story data, and enter Init (no save: a new game starts).
    static void NewGame();
    // A chosen progress: store it as "Save", close and forget every screen, detach the player
    // controller from the story manager, and enter Init (the progress is loaded from "Save").
    static void Load(GameData& progress);
};

}  // namespace game
