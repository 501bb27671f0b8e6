#pragma once
// A place something can be dropped on in a scene (the vending machine's coin slot, the test
// card). It only reports the drop; the scene decides from its phase what the drop means.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace game {

class TransitionDropArea : public engine::Component, public engine::ui::DropHandler {
public:
    std::function<void()> dropCallback;

    void Init(std::function<void()> callback) { dropCallback = std::move(callback); }
    void OnDrop(engine::ui::PointerEventData&) override {
        if (dropCallback) dropCallback();
    }
};

// Marks the coin slot's object in the vending scene's template; it has no behaviour.
class TransitionMoneyEntry : public engine::Component {};

}  // namespace game
