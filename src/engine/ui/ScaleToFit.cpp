/*
 * Pins an object to its parent's centre at a fixed size and changes only its scale to suit the
 * room.
 */
#include "engine/ui/ScaleToFit.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectMath.h"

#include <algorithm>

namespace engine::ui {

// A size of 1080 x 1920 in a room of 1080 x 1440 gives ratios 1 and 0.75: Contain takes 0.75,
// Cover 1.
float ScaleToFit::ScaleFor(Vec2 size, Vec2 room, Mode mode, float maxScale) {
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    const float kx = room.x / size.x, ky = room.y / size.y;
    float k = mode == Mode::Contain ? std::min(kx, ky) : std::max(kx, ky);
    if (maxScale > 0) k = std::min(k, maxScale);
    return k;
}

void ScaleToFit::Apply() {
    RectTransform& rt = gameObject().rect();
    const float k = ScaleFor(size, ParentRect(gameObject()).size(), mode, maxScale);
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = size;
    rt.localScale = {k, k};
}

}  // namespace engine::ui
