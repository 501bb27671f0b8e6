#pragma once
// Moves a group of elements out of the display's unsafe areas (a camera notch, rounded corners,
// system bars) once, when the screen is made: the top edge below the unsafe top, the bottom edge
// above the unsafe bottom. A later change of the safe area is not followed.
#include "engine/core/Component.h"
#include "engine/platform/Platform.h"

namespace game {

class NotchAdjustment : public engine::Component {
public:
    engine::Object* ShiftGroup = nullptr;
    bool TopShift = false;
    bool BottomShift = false;

    // Shifts the group for a display `displayHeight` pixels high with that safe area.
    void Apply(const engine::SafeArea& safeArea, int displayHeight);
};

}  // namespace game
