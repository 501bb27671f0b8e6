/*
 * Maps between screen pixels and the canvas's reference units. Both conversions and size() derive
 * from scaleFactor, which is computed anew from the current screen area on each call, while
 * SetSystem keeps the canvas registered with at most one system.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

Canvas::Canvas(UiSystem* system) : system_(nullptr) { SetSystem(system); }

Canvas::~Canvas() { SetSystem(nullptr); }

void Canvas::SetSystem(UiSystem* system) {
    if (system_ == system) return;
    if (system_) system_->Forget(*this);
    system_ = system;
    if (system_) system_->Adopt(*this);
}

float Canvas::scaleFactor() const {
    if (screen_.x <= 0 || screen_.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float logW = std::log2(screen_.x / referenceResolution.x);
    const float logH = std::log2(screen_.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 1080 x 2400 screen against 1080 x 1920 has ratios 1 and 1.25; match 0.5 gives their
    // geometric mean, about 1.118.
    return std::exp2(logW + (logH - logW) * m);
}

bool Canvas::TakeSizeChange() {
    const Vec2 now = size();
    const float scale = scaleFactor();
    // The remembered values start at -1, so the first call reports a change.
    if (now == laidSize_ && scale == laidScale_) return false;
    laidSize_ = now;
    laidScale_ = scale;
    return true;
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {screen_.x / s, screen_.y / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) const {
    const float s = scaleFactor();
    return {(pixel.x - origin_.x) / s, (screen_.y - (pixel.y - origin_.y)) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    const float s = scaleFactor();
    return {origin_.x + point.x * s, origin_.y + screen_.y - point.y * s};
}

float Canvas::FittedMatch(float displayWidth, float displayHeight, float templateMatch) {
    // An 800 x 1200 display has the ratio 1.5 and gets 0.7.
    if (displayWidth > 0 && displayHeight / displayWidth < 1.6f) return 0.7f;
    return templateMatch;
}

Canvas* Canvas::Of(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

}  // namespace engine::ui
