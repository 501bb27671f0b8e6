/*
 * Turns pointer events into a click signal and a tint. Handlers update the pressed and hovered
 * flags, and ApplyTint picks the first state that holds: disabled, pressed, highlighted, normal.
 * Update repeats this each frame, since a canvas group above can change without the button being
 * told.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press under way, so the button does not look held when it is enabled again.
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    if (!interactable_) return false;
    for (const Object* o = &gameObject(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    }
    return true;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    if (!IsInteractable()) {
        g->tint = disabledColor;
    } else if (pressed_) {
        g->tint = pressedColor;
    } else if (hovered_) {
        g->tint = highlightedColor;
    } else {
        g->tint = normalColor;
    }
}

void Button::Update(float) { ApplyTint(); }

void Button::OnDisable() {
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    // No interactable check, so a press is also released when a canvas group has since disabled
    // the button.
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

}  // namespace engine::ui
