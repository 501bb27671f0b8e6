#pragma once
// The slide of a full-screen view that comes in from the right and can be swiped away to the
// right: the 20-frame slide in and out, the horizontal drag that follows the finger (never left
// of the rest position), the decision at the end of a drag (a flick or a drag past two fifths of
// the screen closes; anything less rolls back), and the roll back at 1000 units a second.
// The single-post view, the profile popup and the conversation (for its swipe) each own one.
#include "engine/core/Routine.h"
#include "engine/core/RectTransform.h"

#include <functional>

namespace engine {
class Object;
}

namespace game {

class SlidePanel {
public:
    static constexpr int kSlideFrames = 20;
    static constexpr float kRollBackSpeed = 1000;  // canvas units per second

    // `view` is the sliding object; a flick of `flickLength` units in the last drag frame closes.
    SlidePanel(engine::Object& view, float flickLength) : view_(view), flickLength_(flickLength) {}

    bool isRollBack = false;
    bool isPlayingAnimation = false;

    // The slide in (from 2 x width to 0) or out (from where it is to 2 x width); `done` runs at
    // the end. Set isPlayingAnimation before starting it.
    engine::Routine Slide(bool isShow, std::function<void()> done);
    // A slide cut short: the view jumps off screen to the right.
    void PutOffScreen();
    void PutAtRest();
    // Follows a horizontal drag by its movement; vertical drags are not followed.
    void DragMove(engine::Vec2 delta, bool isHorizontal);
    // True when the drag closes the view; otherwise the roll back starts.
    bool DragEnd(float length);
    // One frame of the roll back.
    void Step(float dt);

    float Width() const;
    float x() const;

private:
    engine::Object& view_;
    float flickLength_;
};

}  // namespace game
