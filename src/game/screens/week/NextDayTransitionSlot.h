#pragma once
// One drop slot of the weekly planning. A chip dropped on an empty slot stays there and the slot
// tells its callback the chip's to-do id; a chip dropped on a filled slot goes back to its place.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <functional>

namespace game {

class NextDayTransitionOption;

class NextDayTransitionSlot : public engine::Component, public engine::ui::DropHandler {
public:
    using DropCallback = std::function<void(std::int32_t triggerID)>;

    // Empties the slot.
    void Init(DropCallback dropCallback);
    NextDayTransitionOption* fillInContent() const { return fillInContent_; }
    // A chip let go over the slot (the drop comes before the chip's end of drag).
    void Drop(NextDayTransitionOption& chip);

    void OnDrop(engine::ui::PointerEventData& e) override;

private:
    NextDayTransitionOption* fillInContent_ = nullptr;
    DropCallback callback_;
};

}  // namespace game
