/*
 * Moves a view horizontally by writing its anchoredPosition, where x = 0 is at rest and twice the
 * width is off screen. Slide runs as a routine, one step per frame; a drag goes through DragMove
 * and DragEnd, and when DragEnd sets isRollBack, Step brings the view back over the following
 * frames.
 */
#include "game/screens/common/SlidePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"
#include "game/core/ComfortSettings.h"

#include <cmath>

namespace game {

float SlidePanel::Width() const { return engine::ui::RectSize(view_).x; }

float SlidePanel::x() const { return view_.rect().anchoredPosition.x; }

engine::Routine SlidePanel::Slide(bool isShow, std::function<void()> done) {
    auto& pos = view_.rect().anchoredPosition;
    const float w = Width();
    // With reduced motion the view jumps into place in one frame.
    const int frames = ComfortSettings::GetReducedMotion() ? 1 : kSlideFrames;
    if (isShow) {
        pos.x = 2 * w;
        // For a width of 1080 the view starts at 2160 and moves 108 a frame for 20 frames. The
        // assignment after the loop removes any rounding error.
        const float step = pos.x / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            view_.rect().anchoredPosition.x -= step;
            co_await engine::EndOfFrame{};
        }
        view_.rect().anchoredPosition = {0, view_.rect().anchoredPosition.y};
    } else {
        // The step is the full 2 x width however far the view was already dragged, so it can
        // overshoot; the final assignment settles it at exactly 2 x width.
        const float step = 2 * w / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            view_.rect().anchoredPosition.x += step;
            co_await engine::EndOfFrame{};
        }
        view_.rect().anchoredPosition = {2 * w, view_.rect().anchoredPosition.y};
    }
    // Cleared before `done` runs, so the callback already sees the slide as finished.
    isPlayingAnimation = false;
    if (done) done();
}

void SlidePanel::PutOffScreen() {
    view_.rect().anchoredPosition = {2 * Width(), 0};
    isPlayingAnimation = false;
}

void SlidePanel::PutAtRest() { view_.rect().anchoredPosition = {0, view_.rect().anchoredPosition.y}; }

void SlidePanel::DragMove(engine::Vec2 delta, bool isHorizontal) {
    if (!isHorizontal) return;
    auto& pos = view_.rect().anchoredPosition;
    pos.x += delta.x;
    if (pos.x <= 0) pos = {0, pos.y};
}

bool SlidePanel::DragEnd(float length) {
    // two fifths of the screen, in whole canvas units
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(view_);
    // Integer arithmetic: a canvas 1081 wide gives 2162 / 5 = 432.
    const int screenWidth = static_cast<int>(canvas ? canvas->size().x : Width());
    if (length >= flickLength_ || x() >= static_cast<float>(2 * screenWidth / 5)) return true;
    isRollBack = true;
    return false;
}

void SlidePanel::Step(float dt) {
    if (!isRollBack) return;
    auto& pos = view_.rect().anchoredPosition;
    const float maxStep = kRollBackSpeed * dt;
    const float dx = -pos.x;
    // The last step covers just the remaining distance, so the view doesn't swing past 0. At 0.016
    // s a frame the limit is 16 units, and 40 goes to 24, 8, 0.
    pos.x += std::fabs(dx) <= maxStep ? dx : (dx > 0 ? maxStep : -maxStep);
    if (std::fabs(pos.x) < 0.001f) {
        pos.x = 0;
        isRollBack = false;
    }
}

}  // namespace game
