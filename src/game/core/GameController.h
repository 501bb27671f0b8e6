#pragma once
// The entry into the game's own logic: when the scene starts it asks for 90 frames per second and
// runs the game-state machine, which loads every table, loads the saved game or makes a new one,
// attaches the player's progress to the story manager and opens the first screens. Every restart
// from the system screens enters the machine again at Init (GameRestart.h).
#include "game/base/GameState.h"
#include "game/base/Singleton.h"

namespace game {

class SoundVolumeTarget;

class GameController : public Singleton<GameController> {
public:
    static constexpr int TargetFrameRate = 90;

    GameState gameState() const { return _gameState; }
    // Records the state, then runs its actions (which may switch again).
    void SwitchGameState(GameState state);
    void Init() {}

    // The sound sources whose volumes a loaded game's settings set; none until the audio manager
    // registers (the volumes are then not applied).
    void SetSoundVolumeTarget(SoundVolumeTarget* target) { volumes_ = target; }
    // Whether the game was started for development (--debug): only then do the settings offer the
    // debug console. Kept across restarts.
    void SetDebugConsole(bool on) { debugConsole_ = on; }
    bool DebugConsole() const { return debugConsole_; }

    // The state of the scene's game controller without creating one: None when there is none.
    static GameState CurrentGameState();

protected:
    void Start() override;

private:
    void EnterInit();
    void EnterLoading();
    void EnterGameplay();

    GameState _gameState = GameState::None;
    SoundVolumeTarget* volumes_ = nullptr;
    bool debugConsole_ = false;
};

}  // namespace game
