#pragma once
// Settings for a whole subtree: its alpha multiplies every graphic below, and it can stop the
// subtree from catching the pointer (blocksRaycasts) or from being interactable.
#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Clips the drawing and the pointer of its object's children to its rectangle (a scroll view's
// viewport).
class RectMask : public Component {};

}  // namespace engine::ui
