#pragma once
// One game: the engine with its services (resources, preferences, platform, clock), the
// single-instance managers in its scene, the tables and the story. Everything that starts a game
// starts it through a session: the game's main (which puts the screens on top), the tests, the
// benchmarks and the tools. The session has no window and links no SDL.
//
// Only one session runs at a time. When it goes, the engine goes with every manager, and the
// managers' single-instance records are cleared, so the next session in the same process starts
// as clean as a new process.
//
// The session hooks the frame's save point (PlayerController::SavePoint) to the end of every
// frame, after every update, routine and teardown of that frame.
#include "engine/core/Engine.h"
#include "game/base/GameState.h"
#include "game/base/SessionTeardown.h"
#include "game/core/PlayerRoomHost.h"
#include "game/tables/TableController.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class GameController;
class InkManager;
class PlayerController;

struct GameSessionConfig {
    std::filesystem::path resourceRoot{};
    // The user's data folder (preferences, log, analytics); empty: a fresh folder of the
    // session's own, removed with it.
    std::filesystem::path dataDir{};
    std::uint32_t seed = 1;
    bool headless = true;
    // The system language (10 English, 41 Traditional Chinese); the platform's own when absent.
    std::optional<std::int32_t> language{};
    // The platform; null: a headless platform drawing from `seed`.
    std::unique_ptr<engine::Platform> platform{};
};

class GameSession {
public:
    explicit GameSession(GameSessionConfig config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    TableController& tables();
    PlayerController& player();
    InkManager& ink();

    // Loads every table now, for a session whose progress is set up by hand (tests, tools).
    TableLoadResult LoadTables();
    // Puts the game controller in the scene: the game starts at the next frame (tables, then the
    // saved game under "Save" or a new game).
    GameController& Start();
    // Start() and the first frame: the game then stands in Loading (a new game, on the loading
    // screen) or Gameplay (a saved game), or in Init when the tables did not load.
    GameController& StartNow();
    // A game without the screens' layer: every screen the game opens is a bare stand-in that
    // shows nothing (autoplay, tests of the core).
    void UseStandInScreens();
    // The game controller, or null before Start().
    GameController* controller() { return controller_; }

    void RunFrame() { engine_->RunFrame(); }
    void RunFrames(int n);

    // The running session, or null.
    static GameSession* Current();
    // Runs once when the session ends, after the engine is gone; the same step given twice runs once.
    void ResetAtTeardown(void (*reset)());

private:

    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<engine::Engine> engine_;
    GameController* controller_ = nullptr;
    SessionTeardown teardown_;
    PlayerRoomHost rooms_;  // the chat rooms' host while the session runs
};

}  // namespace game
