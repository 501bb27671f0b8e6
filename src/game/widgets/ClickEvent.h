#pragma once
// A press on an object as three events: begin when the press starts, end when it is released,
// cancel when it is released after the finger moved more than moveCancelBound pixels away.
// Only touches count (the mouse is touch 0 here), and a touch that is over another element of the
// interface is not this object's press: it starts nothing, and releasing there ends nothing.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

#include <optional>

namespace game {

class ClickEvent : public engine::Component,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerUpHandler,
                   public engine::ui::BeginDragHandler,
                   public engine::ui::DragHandler {
public:
    engine::ui::Signal<> BeginCallBackFunction;
    engine::ui::Signal<> CancelCallBackFunction;
    engine::ui::Signal<> EndCallBackFunction;
    engine::Vec2 beginTouch;       // screen pixels
    float moveCancelBound = 50;    // screen pixels
    bool touchCanceled = false;
    bool isMouseDown = false;

    // The first touch of a notification: where it is, and whether it is over another element.
    struct Touch {
        engine::Vec2 position;
        bool overUI = false;
    };
    void Press(const std::optional<Touch>& touch);
    void Drag(const std::optional<Touch>& touch);
    void Release(const std::optional<Touch>& touch);

    void OnPointerDown(engine::ui::PointerEventData& e) override { Press(TouchOf(e)); }
    void OnBeginDrag(engine::ui::PointerEventData& e) override { Drag(TouchOf(e)); }
    void OnDrag(engine::ui::PointerEventData& e) override { Drag(TouchOf(e)); }
    void OnPointerUp(engine::ui::PointerEventData& e) override { Release(TouchOf(e)); }

private:
    Touch TouchOf(const engine::ui::PointerEventData& e) const;
};

}  // namespace game
