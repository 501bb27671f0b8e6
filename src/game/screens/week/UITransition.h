#pragma once
// The full-screen cover (screen tag UITransition) that a week screen shows as it closes, so the
// change of screens beneath is never seen: it fades in, holds and fades out, and closes itself
// 2 s after it was shown. It stands outside the screen stack and is drawn above every screen.
//
// Parts: the animator on the screen's own object, with the trigger "Play", and its sound source (the
// page turn).
#include "game/framework/UIControllerBasic.h"

namespace engine::ui {
class Animator;
}
namespace engine::audio {
class AudioSource;
}

namespace game {

class ScreenParts;

class UITransition : public UIControllerBasic {
public:
    static constexpr float kCoverSeconds = 2.0f;

    using UIControllerBasic::Show;
    void Show() override;

    void Bind(const ScreenParts& parts);

private:
    engine::ui::Animator* animator_ = nullptr;
    engine::audio::AudioSource* sound_ = nullptr;
    engine::RoutineHandle closing_;
};

}  // namespace game
