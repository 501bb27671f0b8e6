/*
 * Relays drag events to two optional callbacks; the direction fixed in OnBeginDrag goes with each
 * move until the next drag begins.
 */
#include "game/widgets/DragFallbackReciever.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace game {

void DragFallbackReciever::OnBeginDrag(engine::ui::PointerEventData& e) {
    // Equal movement on both axes counts as vertical.
    isHorizontal = std::fabs(e.delta.x) > std::fabs(e.delta.y);
    lastDelta_ = e.delta;
}

void DragFallbackReciever::OnDrag(engine::ui::PointerEventData& e) {
    lastDelta_ = e.delta;
    // the first finger (or the mouse) only
    if (e.pointerId != 0 && e.pointerId != -1) return;
    if (OnDragMoveCallback) OnDragMoveCallback({e.delta.x, e.delta.y}, isHorizontal);
}

void DragFallbackReciever::OnEndDrag(engine::ui::PointerEventData&) {
    // The scroll view is on again before the end callback runs, so the callback has the last word
    // on it.
    if (auto* scroll = GetComponent<engine::ui::ScrollRect>()) scroll->SetEnabled(true);
    if (OnDragEndCallback) OnDragEndCallback(lastDelta_.x);
}

}  // namespace game
