/*
 * Advances the scene by one phase per tap: from None, three taps trigger Phase1, Phase2 and
 * phase3, and a fourth closes it. The week is handed over in AfterHidden, not on the tap.
 */
#include "game/screens/week/UITransitionMirrow.h"

#include "engine/ui/Animator.h"
#include "game/widgets/ClickEvent.h"
#include "game/widgets/ScreenParts.h"

#include <string>

namespace game {

// These strings are the animator's trigger names, so their spelling, including the small p of
// phase3, must match it.
std::string_view MirrowPhaseName(MirrowPhase phase) {
    switch (phase) {
        case MirrowPhase::None: return "None";
        case MirrowPhase::Phase1: return "Phase1";
        case MirrowPhase::Phase2: return "Phase2";
        case MirrowPhase::phase3: return "phase3";
    }
    return "None";
}

void UITransitionMirrow::Bind(const ScreenParts& parts) {
    animator_ = &parts.Get<engine::ui::Animator>("");
    parts.Get<ClickEvent>("TapArea").EndCallBackFunction.AddListener([this] { OnClick(); });
}

void UITransitionMirrow::Show() {
    currentMirrowState = MirrowPhase::None;
    WeekScene::Show();
}

void UITransitionMirrow::OnClick() {
    if (currentMirrowState == MirrowPhase::phase3) {
        Close();
        return;
    }
    // The step relies on consecutive enum values; the test above stops it at phase3.
    currentMirrowState = static_cast<MirrowPhase>(static_cast<std::int32_t>(currentMirrowState) + 1);
    animator_->SetTrigger(std::string(MirrowPhaseName(currentMirrowState)));
}

void UITransitionMirrow::AfterHidden() {
    HandOverWeek();
    ShowNewsfeed();
}

}  // namespace game
