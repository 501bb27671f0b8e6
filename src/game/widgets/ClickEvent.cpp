/*
 * Turns pointer notifications into begin, end and cancel signals. Press stores the start point and
 * sets the flags, Drag may mark the touch as cancelled, and Release picks the signal from those
 * flags and resets them.
 */
#include "game/widgets/ClickEvent.h"

#include "engine/core/Object.h"

#include <cmath>

namespace game {

ClickEvent::Touch ClickEvent::TouchOf(const engine::ui::PointerEventData& e) const {
    const engine::Object* hit = e.pointerCurrentRaycast;
    // No hit, the object itself and its children do not count as another element.
    const bool overOther = hit && hit != &gameObject() && !hit->IsChildOf(gameObject());
    return {e.screenPosition, overOther};
}

void ClickEvent::Press(const std::optional<Touch>& touch) {
    if (!touch || touch->overUI) return;
    beginTouch = touch->position;
    BeginCallBackFunction.Invoke();
    touchCanceled = false;
    isMouseDown = true;
}

void ClickEvent::Drag(const std::optional<Touch>& touch) {
    if (!touch || touchCanceled) return;
    const engine::Vec2 d = touch->position - beginTouch;
    // A move of (30, 40) is exactly 50 and still a press; (30, 41) cancels, even if the finger
    // comes back.
    if (std::hypot(d.x, d.y) > moveCancelBound) touchCanceled = true;
}

void ClickEvent::Release(const std::optional<Touch>& touch) {
    if (touch && touch->overUI) return;
    if (!touchCanceled && isMouseDown) EndCallBackFunction.Invoke();
    else CancelCallBackFunction.Invoke();
    touchCanceled = false;
    isMouseDown = false;
}

}  // namespace game
