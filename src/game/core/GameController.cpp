/*
 * Drives the game from Start() to the open screens by nested SwitchGameState calls: a step that
 * succeeds may switch to the next state before it returns. A game with a saved record thus runs
 * from Init to Gameplay within one call. A new game stops in Loading with the loading screen
 * shown, and tables that fail to load stop it in Init.
 */
#include "game/core/GameController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/PlayerController.h"
#include "game/base/SoundVolumeTarget.h"
#include "game/framework/UIController.h"
#include "game/save/SaveSystem.h"
#include "game/tables/TableController.h"

namespace game {

GameState GameController::CurrentGameState() {
    engine::Engine* engine = engine::Engine::Current();
    const GameController* controller = engine ? engine->scene().FindObjectOfType<GameController>() : nullptr;
    return controller ? controller->gameState() : GameState::None;
}

void GameController::Start() {
    engine().time().targetFrameRate = TargetFrameRate;
    SwitchGameState(GameState::Init);
}

void GameController::SwitchGameState(GameState state) {
    // Set before the actions run, because they may switch again; setting it afterwards would put
    // the older state back over the newer one.
    _gameState = state;
    switch (state) {
        case GameState::Init: EnterInit(); break;
        case GameState::Loading: EnterLoading(); break;
        case GameState::Gameplay: EnterGameplay(); break;
        case GameState::None: break;
    }
}

void GameController::EnterInit() {
    TableController* tables = TableController::Instance();
    if (!tables) return;
    if (!tables->InitCSV()) {
        // The tables named in the error must be fixed; a game on broken tables would lose progress.
        const std::string message = "The game cannot start: " + tables->loadError();
        engine::Log::Error(message);
        if (UIController* ui = UIController::Instance()) {
            const std::filesystem::path log = engine::Log::FilePath();
            ui->ShowError(message + "\n\n" + (log.empty() ? std::string("The log has the details.") : "The log is in " + log.string()));
        }
        // Returning here leaves the state at Init, so EnterLoading does not run and no record is
        // read.
        return;
    }
    SwitchGameState(GameState::Loading);
}

void GameController::EnterLoading() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    if (std::optional<GameData> saved = SaveSystem::LoadSave()) {
        player->SetGameData(std::make_unique<GameData>(std::move(*saved)));
        // The progress must be in place before this call, which opens the game screens before it
        // returns. The volumes and the message system follow only once the screens have been asked
        // for.
        SwitchGameState(GameState::Gameplay);
        if (volumes_) {
            volumes_->UpdateBGMVolume(player->gameData->Music ? 100.0f : 0.0f);
            volumes_->UpdateEffectVolume(player->gameData->SoundEffect ? 100.0f : 0.0f);
        }
        player->InitMessageSystem(false);
        return;
    }
    player->Init();
    player->InitMessageSystem(true);
    if (auto* ui = UIController::Instance()) ui->ShowUI(UITAG::Loading);
}

void GameController::EnterGameplay() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->ShowUI(UITAG::Main);
    ui->ShowUI(UITAG::Newsfeed);
    ui->ShowUI(UITAG::PushNotification);
}

}  // namespace game
