#include "game/screens/week/WeekScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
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
    ShowCover();
    StartRoutine(HideLater());
}

engine::Routine WeekScene::HideLater() {
    co_await engine::Wait{kHideDelay};
    UIControllerBasic::PlayUIAnimation(false);
    AfterHidden();
}

void WeekScene::ShowCover() {
    // A game without the cover's template closes its scenes uncovered rather than with the
    // registry's empty stand-in, which would take the screens beneath off the stack.
    engine::Engine* engine = engine::Engine::Current();
    const std::string path = UIController::UIComponentPath + std::string(UITagName(UITAG::UITransition));
    if (!engine || !engine->resources().LoadText(path, {".json"})) return;
    if (UIController* ui = UIController::Instance()) ui->ShowUI(UITAG::UITransition);
}

void WeekScene::HandOverWeek() {
    if (PlayerController* player = PlayerController::Instance(); player && player->gameData) player->AddNextWeekTodoList({});
}

void WeekScene::ShowNewsfeed() {
    if (UIController* ui = UIController::Instance()) ui->ShowUI(UITAG::Newsfeed);
}

}  // namespace game
