/*
 * Plays the vending and testing scene as a chain of phases held in dragPhase. Drags move the
 * object that the phase has in hand, drops and button presses set animator triggers, and delayed
 * routines move the phase on once an animation has had its time. Bind must run before Show,
 * because Show uses the objects that Bind looks up. In the End phase the test button hands the
 * week over and closes the scene.
 */
#include "game/screens/week/UITransition_Vending.h"

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/week/TransitionDropArea.h"

#include <cmath>

namespace game {

using engine::ui::GetWorldPosition;
using engine::ui::SetWorldPosition;

void UITransition_Vending::Bind(const ScreenParts& parts) {
    VendingAnimator = &parts.Get<engine::ui::Animator>("Vending");
    TestingAnimator = &parts.Get<engine::ui::Animator>("Testing");
    Money = &parts.Object("Vending/Money");
    Entry = &parts.Get<TransitionDropArea>("Vending/Entry");
    HandControl = &parts.Object("Testing/HandControl");
    Hand = &parts.Object("Testing/Hand");
    Potion = &parts.Object("Testing/Potion");
    PotionDropArea = &parts.Get<TransitionDropArea>("Testing/PotionDropArea");
    NextArrow = &parts.Object("NextArrow");
    parts.Get<engine::ui::Button>("Vending/Buy").onClick.AddListener([this] { OnClickBuy(); });
    parts.Get<engine::ui::Button>("Testing/TestButton").onClick.AddListener([this] { OnClickStartTesting(); });
}

void UITransition_Vending::Start() { Show(); }

void UITransition_Vending::Show() {
    Entry->Init([this] { OnDrop(); });
    PotionDropArea->Init([this] { OnDrop(); });
    // Cancels delayed phase changes left from an earlier opening, which would otherwise push the
    // fresh VendingPhase on.
    StopAllRoutines();
    VendingAnimator->gameObject().SetActive(true);
    Money->SetActive(true);
    Potion->SetActive(true);
    TestingAnimator->gameObject().SetActive(false);
    dragPhase = DragPhase::VendingPhase;
    // OnDrag measures the handle's travel from this point.
    oriHandPos = GetWorldPosition(*HandControl);
    NextArrow->SetActive(false);
    WeekScene::Show();
}

void UITransition_Vending::OnDrag(engine::ui::PointerEventData& e) {
    switch (dragPhase) {
        case DragPhase::VendingPhase: SetWorldPosition(*Money, e.position); break;
        case DragPhase::TestingPhase1: {
            // The handle moves to the left alone: a pointer level with it or to its right is
            // ignored. Its y is taken from Hand, so the pointer's height has no effect. From a
            // start at x 100, a pointer at 90 gives a travel of exactly 10 and no trigger, while
            // one at 89 gives 11 and starts the test.
            if (GetWorldPosition(*HandControl).x - e.position.x <= 0) break;
            SetWorldPosition(*HandControl, {e.position.x, GetWorldPosition(*Hand).y});
            if (std::abs(GetWorldPosition(*HandControl).x - oriHandPos.x) > kHandleDistance) {
                Hand->SetActive(true);
                TestingAnimator->SetTrigger("test");
                StartRoutine(SetPhaseLater(kTestDelay, DragPhase::TestingPhase2));
            }
            break;
        }
        case DragPhase::TestingPhase2: SetWorldPosition(*Potion, e.position); break;
        case DragPhase::End: break;
    }
}

void UITransition_Vending::OnDrop() {
    switch (dragPhase) {
        case DragPhase::VendingPhase:
            Money->SetActive(false);
            VendingAnimator->SetTrigger("paid");
            break;
        case DragPhase::TestingPhase2:
            Potion->SetActive(false);
            TestingAnimator->SetTrigger("wait");
            StartRoutine(ShowResultLater());
            break;
        default: break;
    }
}

void UITransition_Vending::OnClickBuy() {
    VendingAnimator->SetTrigger("pressbuy");
    StartRoutine(ShowTestingLater());
}

void UITransition_Vending::OnClickStartTesting() {
    if (dragPhase == DragPhase::End) {
        // The closing flag guards Close, not the hand-over, so without this check a second press
        // during the closing second would hand the week over twice.
        if (closing()) return;
        HandOverWeek();
        Close();
    } else if (dragPhase == DragPhase::TestingPhase1) {
        TestingAnimator->SetTrigger("startTesting");
    }
}

engine::Routine UITransition_Vending::SetPhaseLater(float seconds, DragPhase next) {
    co_await engine::Wait{seconds};
    dragPhase = next;
}

engine::Routine UITransition_Vending::ShowTestingLater() {
    co_await engine::Wait{kBuyDelay};
    dragPhase = DragPhase::TestingPhase1;
    TestingAnimator->gameObject().SetActive(true);
    VendingAnimator->gameObject().SetActive(false);
    // Hand stays hidden until OnDrag has seen the handle pulled far enough.
    Hand->SetActive(false);
}

engine::Routine UITransition_Vending::ShowResultLater() {
    co_await engine::Wait{kResultDelay};
    dragPhase = DragPhase::End;
    NextArrow->SetActive(true);
}

}  // namespace game
