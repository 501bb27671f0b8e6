#pragma once
// Put on a button in a template: every press plays the click effect, besides the button's own
// handlers.
#include "engine/core/Component.h"

namespace game {

class UIButtonSound : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
