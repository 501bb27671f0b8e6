#pragma once
// The day-6 scene (screen tag Transition_Mirrow): the first real look in the mirror, told in three
// steps, one per tap; the fourth tap closes the scene, and a second later the week moves on and
// the newsfeed opens. The steps are the animations of the screen's own animator, triggered by the
// names of the phases.
#include "game/screens/week/WeekScene.h"

#include <cstdint>
#include <string_view>

namespace engine::ui {
class Animator;
}

namespace game {

class ScreenParts;

enum class MirrowPhase : std::int32_t { None = 0, Phase1 = 1, Phase2 = 2, phase3 = 3 };
std::string_view MirrowPhaseName(MirrowPhase phase);

class UITransitionMirrow : public WeekScene {
public:
    void Show() override;
    void OnClick();
    // Parts: the root's Animator, TapArea (a press over the whole screen, ClickEvent: a press that
    // moves away is cancelled).
    void Bind(const ScreenParts& parts);

    MirrowPhase state() const { return currentMirrowState; }

protected:
    void AfterHidden() override;

private:
    MirrowPhase currentMirrowState = MirrowPhase::None;
    engine::ui::Animator* animator_ = nullptr;
};

}  // namespace game
