/*
 * Holds at most one chip, whether it comes from OnDrop or a direct Drop call; nothing but Init
 * frees the slot again.
 */
#include "game/screens/week/NextDayTransitionSlot.h"

#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"
#include "game/screens/week/NextDayTransitionOption.h"

namespace game {

void NextDayTransitionSlot::Init(DropCallback dropCallback) {
    fillInContent_ = nullptr;
    callback_ = std::move(dropCallback);
}

void NextDayTransitionSlot::OnDrop(engine::ui::PointerEventData& e) {
    // Only a dragged chip drops into a slot.
    auto* chip = e.pointerDrag ? e.pointerDrag->GetComponent<NextDayTransitionOption>() : nullptr;
    if (chip) Drop(*chip);
}

void NextDayTransitionSlot::Drop(NextDayTransitionOption& chip) {
    if (fillInContent_) {
        chip.ResetPos();
        chip.SetPointerTarget(true);
        return;
    }
    // The slot and the chip are both marked before the callback runs, so it sees them filled;
    // SetState also stops OnEndDrag from sending the chip home.
    fillInContent_ = &chip;
    chip.SetState(true);
    engine::ui::SetWorldPosition(chip.gameObject(), engine::ui::GetWorldPosition(gameObject()));
    if (callback_) callback_(chip.TriggerID());
}

}  // namespace game
