#pragma once
// A stage: the object keeps a fixed design size (say 1080 x 1920, the size its children were laid
// out for), centred in its parent, and is scaled as a whole so that it fits inside the parent
// (Contain: all of it shows, the parent's spare room around it) or fills it (Cover: the overflow
// is cut off evenly). Children keep their places relative to each other at every screen shape;
// a scene drawn over a background picture stays on its picture. The scale is set when the object
// is enabled and every frame after.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class ScaleToFit : public Component {
public:
    enum class Mode { Contain, Cover };
    Vec2 size{1080, 1920};
    Mode mode = Mode::Contain;
    float maxScale = 0;  // 0: no limit; 1: never drawn larger than the design size

    void OnEnable() override { Apply(); }
    void Update(float) override { Apply(); }
    // Sets the object's rectangle and scale for its parent's present size.
    void Apply();
    // The scale that fits `size` into `room` by `mode` (and `maxScale`).
    static float ScaleFor(Vec2 size, Vec2 room, Mode mode, float maxScale);
};

}  // namespace engine::ui
