/*
 * Moves a content object inside a viewport by changing its anchoredPosition, in answer to pointer
 * events and to a step run from Update. UpdateBounds measures both rectangles in the viewport's
 * space into view_ and content_. CalculateOffset uses them to tell how far a proposed move would
 * leave the content from its bounds, and SetContentPosition applies a position and signals the
 * change. OnDrag does nothing until OnBeginDrag has recorded the start points, and Step turns the
 * drag's movement into the velocity that carries on after OnEndDrag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"

#include <cmath>
#include <limits>

namespace engine::ui {

namespace {
// How near (canvas units) a pulled list must come back to its bounds to stop there.
constexpr float kRestDistance = 0.5f;
}  // namespace

// The decay is a polynomial approximation of exp(-x). With current 0, target 100, speed 0 and both
// times 0.1, omega is 20, x is 2 and decay is 1 / 6.8, so the result is about 55.9 and speed
// becomes about 588.
float ScrollRect::SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Landing beyond the target, seen from the side it started on, snaps to it. As out equals
    // target by then, the speed becomes zero and the spring can't swing back.
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}

// The result keeps the sign of the pull and stays below viewSize however far the pull goes: 100
// past the end in a view of 100 gives about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

Object& ScrollRect::View() const { return viewport ? *viewport : gameObject(); }

void ScrollRect::UpdateBounds() {
    const RectInfo v = ComputeRect(View());
    view_ = {v.local.min(), v.local.max()};
    if (!content) {
        content_ = view_;
        return;
    }
    // the content's canvas rectangle, in the viewport's space
    const Rect cw = ComputeRect(*content).world;
    // Opposite corners may swap sides in the conversion, for example under a negative scale, so
    // the next line sorts them again.
    const Vec2 a = v.toCanvas.Inverse(cw.min()), b = v.toCanvas.Inverse(cw.max());
    content_ = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    // a content smaller than the view counts as the view's size, placed by its pivot
    const Vec2 pivot = content->rect().pivot;
    Vec2 size = content_.size();
    Vec2 pos = content_.min;
    // A view 100 high with content 60 high leaves an excess of 40. With pivot y 1 the bottom drops
    // by 40 and the top stays put; with pivot y 0 the top rises instead.
    const Vec2 excess = view_.size() - size;
    if (excess.x > 0) {
        pos.x -= excess.x * pivot.x;
        size.x = view_.size().x;
    }
    if (excess.y > 0) {
        pos.y -= excess.y * pivot.y;
        size.y = view_.size().y;
    }
    content_ = {pos, pos + size};
}

// Returns the correction that brings the content back to its bounds after moving by delta, or zero
// on an axis that needs none or is switched off. With the view's left edge at 0 and the content's
// at 30, offset.x is -30.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 min = content_.min + delta, max = content_.max + delta;
    if (horizontal) {
        if (min.x > view_.min.x) {
            offset.x = view_.min.x - min.x;
        } else if (max.x < view_.max.x) {
            offset.x = view_.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view_.max.y) {
            offset.y = view_.max.y - max.y;
        } else if (min.y > view_.min.y) {
            offset.y = view_.min.y - min.y;
        }
    }
    return offset;
}

// A disabled axis keeps its present coordinate, and an unchanged position returns early, so
// listeners hear about real moves only.
void ScrollRect::SetContentPosition(Vec2 position) {
    if (!content) return;
    Vec2& ap = content->rect().anchoredPosition;
    if (!horizontal) position.x = ap.x;
    if (!vertical) position.y = ap.y;
    if (position == ap) return;
    ap = position;
    UpdateBounds();
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = content_.size().x - view_.size().x;
    // Nothing is hidden to divide by, so the answer is one end or the other.
    if (hidden <= 0) return view_.min.x > content_.min.x ? 1.0f : 0.0f;
    return (view_.min.x - content_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = content_.size().y - view_.size().y;
    if (hidden <= 0) return view_.min.y > content_.min.y ? 1.0f : 0.0f;
    return (view_.min.y - content_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    const float hidden = axis == 0 ? content_.size().x - view_.size().x : content_.size().y - view_.size().y;
    const float viewMin = axis == 0 ? view_.min.x : view_.min.y;
    const float contentMin = axis == 0 ? content_.min.x : content_.min.y;
    // With 200 units hidden and the view starting at 0, a value of 0.25 wants the content's edge
    // at -50. The position then shifts by the difference between that and the present edge.
    const float wantedMin = viewMin - value * hidden;
    Vec2& ap = content->rect().anchoredPosition;
    float& coord = axis == 0 ? ap.x : ap.y;
    const float next = coord + wantedMin - contentMin;
    if (std::abs(next - coord) > 0.001f) {
        coord = next;
        UpdateBounds();
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vec2 ScrollRect::ViewPoint(const PointerEventData& e) const { return CanvasToLocal(View(), e.position); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStart_ = ViewPoint(e);
    contentStart_ = content->rect().anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Measured from the start of the drag rather than the last event, so the rubber resistance is
    // not applied again to its own result.
    const Vec2 delta = ViewPoint(e) - pointerStart_;
    Vec2 position = contentStart_ + delta;
    const Vec2 offset = CalculateOffset(position - content->rect().anchoredPosition);
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // Adding the offset put the content exactly at its end; this lets it out again by the
        // reduced amount. Pulled 100 too far in a view of 100, it rests about 35.5 past the end.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 delta = e.scrollDelta;
    if (vertical && !horizontal) {
        // A view that scrolls one way takes the stronger of the two wheel axes, so a sideways
        // wheel also moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // wheel up (away from the user) shows what is above: the content moves down
    Vec2 position = content->rect().anchoredPosition + Vec2{delta.x * scrollSensitivity, -delta.y * scrollSensitivity};
    // Elastic content may be wheeled past its end here; Step springs it back.
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->rect().anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
    // Without this, a move made while disabled would count as drag speed in the first step
    // afterwards.
    hasPrev_ = false;
}

void ScrollRect::Update(float) { Step(engine().time().unscaledDeltaTime); }

void ScrollRect::Step(float dt) {
    if (!content || dt <= 0) return;
    UpdateBounds();
    const Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vec2 position = content->rect().anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            const float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                if (std::abs(off) < kRestDistance && std::abs(v) < 1) {
                    // close enough: at rest, rather than creeping closer by a fraction of a pixel a frame
                    p += off;
                    v = 0;
                    continue;
                }
                // The velocity goes in by reference, so a flick's speed feeds the spring and
                // carries over to the next step.
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position = position + CalculateOffset(position - content->rect().anchoredPosition);
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && hasPrev_) {
        const Vec2 now = content->rect().anchoredPosition;
        const Vec2 newVelocity = (now - prevPosition_) * (1.0f / dt);
        // Blends the measured speed in by a tenth per hundredth of a second: a step of 0.02 s
        // takes 20% of it, and one of 0.1 s or longer takes it whole.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (newVelocity - velocity_) * k;
    }
    // Must come after the velocity is measured, which needs the position from the previous step.
    prevPosition_ = content->rect().anchoredPosition;
    hasPrev_ = true;
}

}  // namespace engine::ui
