#pragma once
// The day-4 scene (screen tag Transition_VendingAndTesting): 2 a.m. at the vending machine. The
// player drags the coin into the slot and presses buy; the machine drops the drink and the test
// kit, and the scene turns to the test: the lancet's handle dragged to the left, the reagent
// dragged onto the card, then the wait for the result. The test button then ends the week; the
// screen beneath shows again.
//
// Phases: VendingPhase -> (buy, 4.5 s) TestingPhase1 -> (handle dragged more than 10 units to the
// left, 6 s) TestingPhase2 -> (reagent dropped, 16.5 s) End -> (test button) closing. The screen
// receives every drag of the scene; both drop areas run OnDrop, and the phase decides what a drop
// means.
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEvents.h"
#include "game/screens/week/WeekScene.h"

#include <cstdint>

namespace engine::ui {
class Animator;
}

namespace game {

class ScreenParts;
class TransitionDropArea;

enum class DragPhase : std::int32_t { VendingPhase = 0, TestingPhase1 = 1, TestingPhase2 = 2, End = 3 };

class UITransition_Vending : public WeekScene, public engine::ui::DragHandler {
public:
    static constexpr float kBuyDelay = 4.5f;
    static constexpr float kTestDelay = 6.0f;
    static constexpr float kResultDelay = 16.5f;
    static constexpr float kHandleDistance = 10.0f;

    void Show() override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnDrop();
    void OnClickBuy();
    void OnClickStartTesting();

    // Parts: Vending (its Animator) with Vending/Money, Vending/Entry (a TransitionDropArea),
    // Vending/Buy (button); Testing (its Animator) with Testing/HandControl, Testing/Hand,
    // Testing/Potion, Testing/PotionDropArea (a TransitionDropArea), Testing/TestButton; NextArrow.
    void Bind(const ScreenParts& parts);

    DragPhase phase() const { return dragPhase; }

protected:
    void Start() override;

private:
    engine::Routine SetPhaseLater(float seconds, DragPhase next);
    engine::Routine ShowTestingLater();
    engine::Routine ShowResultLater();

    engine::Object* Money = nullptr;
    engine::Object* HandControl = nullptr;
    engine::Object* Hand = nullptr;
    engine::Object* Potion = nullptr;
    TransitionDropArea* Entry = nullptr;
    TransitionDropArea* PotionDropArea = nullptr;
    engine::ui::Animator* VendingAnimator = nullptr;
    engine::ui::Animator* TestingAnimator = nullptr;
    engine::Object* NextArrow = nullptr;
    DragPhase dragPhase = DragPhase::VendingPhase;
    engine::Vec2 oriHandPos;
};

}  // namespace game
