#pragma once
// A scroll view: drags, the mouse wheel and inertia move its content inside its viewport.
//
// Elastic movement lets the content be pulled past its ends (with growing resistance) and springs
// it back when released; while it is pulled, the normalized position is below 0 or above 1.
// Normalized positions: 0 is the left or bottom end, 1 the right or top end. The content may
// change size at any time: the bounds are measured again every frame.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Object* content = nullptr;
    Object* viewport = nullptr;  // null: the scroll view's own object
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;       // seconds of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60;     // canvas units per wheel step
    Signal<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }

    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // The spring and the inertia for one step of `dt` seconds (the frame's Update calls it).
    void Step(float dt);

    // Moves `current` toward `target` like a critically damped spring (velocity kept in `speed`).
    static float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt);
    // How far content pulled `overStretching` past its end moves, in a view of `viewSize`.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Object& View() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    Vec2 ViewPoint(const PointerEventData& e) const;

    Bounds view_, content_;
    Vec2 velocity_;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine::ui
