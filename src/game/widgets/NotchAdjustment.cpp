#include "game/widgets/NotchAdjustment.h"

#include "engine/core/Object.h"

#include <cmath>

namespace game {

namespace {
// Rounds to the nearest integer, halves to the even neighbour.
float RoundHalfEven(float v) { return std::nearbyint(v); }

// The offset of the bottom edge (offsetMin.y) and of the top edge (offsetMax.y) from the anchors.
float OffsetMinY(const engine::RectTransform& rt) { return rt.anchoredPosition.y - rt.sizeDelta.y * rt.pivot.y; }
float OffsetMaxY(const engine::RectTransform& rt) { return rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y); }
void SetOffsetsY(engine::RectTransform& rt, float minY, float maxY) {
    rt.sizeDelta.y = maxY - minY;
    rt.anchoredPosition.y = minY + rt.sizeDelta.y * rt.pivot.y;
}
}  // namespace

void NotchAdjustment::Apply(const engine::SafeArea& safeArea, int displayHeight) {
    if (!ShiftGroup) return;
    engine::RectTransform& rt = ShiftGroup->rect();
    float minY = OffsetMinY(rt), maxY = OffsetMaxY(rt);
    if (TopShift) maxY = -RoundHalfEven(static_cast<float>(displayHeight) - (safeArea.y + safeArea.height));
    if (BottomShift) minY = RoundHalfEven(safeArea.y);
    SetOffsetsY(rt, minY, maxY);
}

}  // namespace game
