/*
 * Raises the cover, plays its animation and sound, and closes it by a timed routine, whose handle
 * is kept so that a repeated Show can cancel the pending close.
 */
#include "game/screens/week/UITransition.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/week/WeekSound.h"

namespace game {

void UITransition::Bind(const ScreenParts& parts) {
    animator_ = parts.Find<engine::ui::Animator>("");
    sound_ = parts.Find<engine::audio::AudioSource>("");
}

void UITransition::Show() {
    UIControllerBasic::Show();
    // Later siblings are drawn over earlier ones, so this puts the cover on top.
    gameObject().SetAsLastSibling();
    if (animator_) animator_->SetTrigger("Play");
    PlayWeekEffect(sound_);
    // Shown again while covering: the 2 s start again.
    StopRoutine(closing_);
    auto close = [](UITransition* self) -> engine::Routine {
        co_await engine::Wait{kCoverSeconds};
        self->UIControllerBasic::Close();
    };
    closing_ = StartRoutine(close(this));
}

}  // namespace game
