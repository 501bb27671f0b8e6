#pragma once
// The day-5 scene (screen tag Transition_hospital): the ward at night, thirty seconds that cannot
// be skipped. Then the week moves on and the newsfeed opens.
#include "game/screens/week/WeekScene.h"

namespace game {

class ScreenParts;

class UITransitionHospital : public WeekScene {
public:
    static constexpr float kSceneLength = 30.0f;

    void Show() override;
    void Bind(const ScreenParts&) {}

private:
    engine::Routine RunScene();
};

}  // namespace game
