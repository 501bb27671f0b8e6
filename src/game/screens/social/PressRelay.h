#pragma once
// Hands the press and release of an element to its owner (the element that opens an emoji panel
// when held). It also takes the drags that start on it: while `holdDrag` says no, they go on to the
// nearest scroll view above, so the list still scrolls from the element; while it says yes (an
// emoji panel is open), the finger stays on the element and picks an emoji by moving over it.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace engine::ui {
class ScrollRect;
}

namespace game {

class PressRelay : public engine::Component,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerUpHandler,
                   public engine::ui::InitializePotentialDragHandler,
                   public engine::ui::BeginDragHandler,
                   public engine::ui::DragHandler,
                   public engine::ui::EndDragHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<bool()> holdDrag;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

private:
    engine::ui::ScrollRect* ScrollAbove() const;
    engine::ui::ScrollRect* forwarding_ = nullptr;  // the scroll view taking this drag
};

}  // namespace game
