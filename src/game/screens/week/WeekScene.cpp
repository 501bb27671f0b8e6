#include "game/screens/week/WeekScene.h"

#include "engine/core/Object.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"

namespace game {

void WeekScene::Show() {
    closing_ = false;
    UIControllerBasic::Show();
    gameObject().SetAsLastSibling();
}

void WeekScene::PlayUIAnimation(bool isShow) {
    if (isShow || closing_) return;
    closing_ = true;
    controller().ShowUI(UITAG::UITransition);
    StartRoutine(HideLater());
}

engine::Routine WeekScene::HideLater() {
    co_await engine::Wait{kHideDelay};
    UIControllerBasic::PlayUIAnimation(false);
    AfterHidden();
}

void WeekScene::HandOverWeek() {
    if (PlayerController* player = PlayerController::Instance(); player && player->gameData) player->AddNextWeekTodoList({});
}

void WeekScene::ShowNewsfeed() {
    if (UIController* ui = UIController::Instance()) ui->ShowUI(UITAG::Newsfeed);
}

}  // namespace game
