/*
 * Passes presses to the owner's callbacks and drags to a scroll view further up. OnBeginDrag
 * settles who gets the drag, and OnDrag and OnEndDrag keep to that choice until the drag ends.
 */
#include "game/screens/social/PressRelay.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void PressRelay::OnPointerDown(engine::ui::PointerEventData&) {
    if (onDown) onDown();
}

void PressRelay::OnPointerUp(engine::ui::PointerEventData&) {
    if (onUp) onUp();
}

engine::ui::ScrollRect* PressRelay::ScrollAbove() const {
    for (engine::Object* o = gameObject().parent(); o; o = o->parent()) {
        // A disabled scroll view is passed over, so an outer one can still take the drag.
        if (auto* s = o->GetComponent<engine::ui::ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

void PressRelay::OnInitializePotentialDrag(engine::ui::PointerEventData& e) {
    if (auto* s = ScrollAbove()) s->OnInitializePotentialDrag(e);
}

void PressRelay::OnBeginDrag(engine::ui::PointerEventData& e) {
    // Cleared first, so a held drag cannot reach the scroll view of an earlier one.
    forwarding_ = nullptr;
    if (holdDrag && holdDrag()) return;
    forwarding_ = ScrollAbove();
    if (forwarding_) forwarding_->OnBeginDrag(e);
}

void PressRelay::OnDrag(engine::ui::PointerEventData& e) {
    if (forwarding_ && forwarding_->isActiveAndEnabled()) forwarding_->OnDrag(e);
}

void PressRelay::OnEndDrag(engine::ui::PointerEventData& e) {
    if (forwarding_ && forwarding_->isActiveAndEnabled()) forwarding_->OnEndDrag(e);
    forwarding_ = nullptr;
}

}  // namespace game
