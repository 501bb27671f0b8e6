#pragma once
// A button: clicks call onClick while it is interactable (and no canvas group above forbids it);
// its target graphic is tinted by the state (normal, highlighted, pressed, disabled).
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    Signal<> onClick;
    Graphic* targetGraphic = nullptr;  // null: the graphic on the button's own object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, and every canvas group above allows it.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Start() override { ApplyTint(); }
    void Update(float dt) override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyTint();
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine::ui
