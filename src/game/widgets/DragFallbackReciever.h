#pragma once
// Hands the drag of an element (usually a scroll view) to the screen that owns it: a move
// callback for every drag event, with the movement and whether the drag is horizontal (decided
// when it begins), and an end callback with the last horizontal movement. A screen that follows a
// horizontal drag switches the scroll view off; the end of the drag switches it on again.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace game {

class DragFallbackReciever : public engine::Component,
                             public engine::ui::BeginDragHandler,
                             public engine::ui::DragHandler,
                             public engine::ui::EndDragHandler {
public:
    std::function<void(float dx)> OnDragEndCallback;
    // The movement is (dx, dy) of the event in canvas units.
    std::function<void(engine::Vec2 delta, bool isHorizontal)> OnDragMoveCallback;
    bool isHorizontal = false;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

private:
    engine::Vec2 lastDelta_;  // of the last drag event
};

}  // namespace game
