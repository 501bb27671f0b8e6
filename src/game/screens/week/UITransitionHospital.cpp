/*
 * Plays one timed scene; stopping the routines first makes a repeated Show restart the wait
 * instead of handing over twice.
 */
#include "game/screens/week/UITransitionHospital.h"

namespace game {

void UITransitionHospital::Show() {
    StopAllRoutines();
    WeekScene::Show();
    StartRoutine(RunScene());
}

engine::Routine UITransitionHospital::RunScene() {
    co_await engine::Wait{kSceneLength};
    HandOverWeek();
    Close();
    ShowNewsfeed();
}

}  // namespace game
