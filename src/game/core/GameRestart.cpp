/*
 * Restarts the game in place by settling the saved record first and entering Init last, since Init
 * leads on to Loading, which reads that record to choose between a saved game and a new one.
 */
#include "game/core/GameRestart.h"

#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/save/SaveSystem.h"
#include "game/story/InkManager.h"

namespace game {

namespace {

void ClearScreensAndDetach() {
    if (auto* ui = UIController::Instance()) ui->ClearAllUI();
    if (auto* player = PlayerController::Instance()) player->ResetInkCallback();
}

void EnterInit() {
    // Start-up runs inside this call, so the old screens must be gone by now.
    if (auto* controller = GameController::Instance()) controller->SwitchGameState(GameState::Init);
}

}  // namespace

void GameRestart::NewGame() {
    SaveSystem::RemoveRecord();
    ClearScreensAndDetach();
    if (auto* ink = InkManager::Instance()) ink->ClearData();
    EnterInit();
}

void GameRestart::Load(GameData& progress) {
    SaveSystem::SaveGame(progress);
    ClearScreensAndDetach();
    EnterInit();
}

}  // namespace game
