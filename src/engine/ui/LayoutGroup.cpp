/*
 * Computes sizes and positions for a tree of UI objects, one axis at a time. For each axis a
 * bottom-up pass stores in every active group what its content needs, and a top-down pass then
 * applies fitters and places children from those stored sizes. GetLayoutSizes joins the two:
 * groups and fitters ask it what an object wants, and for a nested group it returns the result
 * already stored for that axis. So a group's CalculateLayoutInput has to run before SetLayout on
 * the same axis, and the width axis has to be finished before the height axis starts.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"

#include <cmath>

namespace engine::ui {

namespace {
// An object that is inactive, being destroyed or opted out takes neither room nor spacing. A
// disabled LayoutElement doesn't count, so its ignoreLayout has no effect.
bool Ignored(const Object& o) {
    if (!o.activeSelf() || o.destroyed()) return true;
    auto* e = o.GetComponent<LayoutElement>();
    return e && e->isActiveAndEnabled() && e->ignoreLayout;
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

std::vector<Object*> LayoutGroup::Children() const {
    std::vector<Object*> out;
    const Object& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!Ignored(*c)) out.push_back(c);
    }
    return out;
}

float LayoutGroup::Alignment(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the left or top edge to the content. The surplus is negative when the content is
// too big, so centred content overflows both sides evenly: 100 available and 120 required moves
// the start 10 before the padding.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = RectSize(gameObject()).x * (axis == 0) + RectSize(gameObject()).y * (axis == 1);
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

// `pos` runs from the parent's left or top edge to the child's near edge. Both anchors go to that
// edge so that sizeDelta is the size itself, and the pivot turns the edge into anchoredPosition.
// With pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30, as y points up.
void LayoutGroup::SetChildAlongAxis(Object& child, int axis, float pos, float size) {
    RectTransform& rt = child.rect();
    if (axis == 0) {
        rt.anchorMin.x = rt.anchorMax.x = 0;
        rt.sizeDelta.x = size;
        rt.anchoredPosition.x = pos + size * rt.pivot.x;
    } else {
        rt.anchorMin.y = rt.anchorMax.y = 1;
        rt.sizeDelta.y = size;
        rt.anchoredPosition.y = -pos - size * (1 - rt.pivot.y);
    }
}

void LayoutGroup::SetChildAlongAxis(Object& child, int axis, float pos) {
    // Read before the anchors move: on a stretched child sizeDelta is not the size, so the real
    // size has to be written back once the anchors coincide.
    const Vec2 size = RectSize(child);
    RectTransform& rt = child.rect();
    if (axis == 0) {
        rt.anchorMin.x = rt.anchorMax.x = 0;
        rt.sizeDelta.x = size.x;
        rt.anchoredPosition.x = pos + size.x * rt.pivot.x;
    } else {
        rt.anchorMin.y = rt.anchorMax.y = 1;
        rt.sizeDelta.y = size.y;
        rt.anchoredPosition.y = -pos - size.y * (1 - rt.pivot.y);
    }
}

// A child whose size is not controlled reports its current size as both min and preferred, so it
// can't be squeezed. Forced expansion still gives it a flexible share, which enlarges its cell but
// not the child.
LayoutSizes HorizontalOrVerticalLayout::ChildSizes(Object& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (!control) {
        const Vec2 size = RectSize(child);
        s.min = s.preferred = axis == 0 ? size.x : size.y;
    } else {
        s = GetLayoutSizes(child, axis);
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayout::CalculateLayoutInput(int axis) {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True on the cross axis (widths of a vertical group, heights of a horizontal one), where the
    // largest child decides; on the main axis the children add up.
    const bool alongOther = vertical_ ^ (axis == 1);
    LayoutSizes total{pad, pad, 0};
    const auto kids = Children();
    for (Object* c : kids) {
        const LayoutSizes s = ChildSizes(*c, axis);
        if (alongOther) {
            total.min = std::max(s.min + pad, total.min);
            total.preferred = std::max(s.preferred + pad, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // Each child added one spacing, but there are only gaps between children, so one is taken off.
    // Padding 20 in total, spacing 5 and children of 30 and 40 give 20 + 35 + 45 - 5 = 95. An
    // empty group keeps just its padding.
    if (!alongOther && !kids.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    sizes_[axis] = total;
}

void HorizontalOrVerticalLayout::SetLayout(int axis) {
    const Vec2 rs = RectSize(gameObject());
    const float size = axis == 0 ? rs.x : rs.y;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = Alignment(axis);
    const bool alongOther = vertical_ ^ (axis == 1);
    auto kids = Children();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    if (alongOther) {
        const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (Object* c : kids) {
            const LayoutSizes s = ChildSizes(*c, axis);
            // A child without flexibility stops at its preferred size, a flexible one fills the
            // inner space. With 180 inside and 120 preferred, the first gets 120 and the second
            // 180.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                const Vec2 cs = RectSize(*c);
                // An uncontrolled child keeps its size and is aligned within the cell computed for
                // it.
                const float offsetInCell = (required - (axis == 0 ? cs.x : cs.y)) * align;
                SetChildAlongAxis(*c, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    const LayoutSizes& total = sizes_[axis];
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Spare room either moves the whole row by the alignment, when no child is flexible, or is
        // shared out per unit of flexibility: a surplus of 60 over a total of 2 gives 30 a unit.
        // The padding is subtracted here because StartOffset adds it again.
        if (total.flexible == 0) {
            pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minMaxLerp = 0;
    // Between min and preferred all children grow by the same fraction: min 50, preferred 100 and
    // size 75 give 0.5. Below min the fraction stays 0 and the row overflows. The test avoids a
    // division by zero when both totals are equal.
    if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (Object* c : kids) {
        const LayoutSizes s = ChildSizes(*c, axis);
        const float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            const Vec2 cs = RectSize(*c);
            const float offsetInCell = (childSize - (axis == 0 ? cs.x : cs.y)) * align;
            SetChildAlongAxis(*c, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

void GridLayout::CalculateLayoutInput(int axis) {
    const auto count = static_cast<int>(Children().size());
    if (axis == 0) {
        int minCols = 0, prefCols = 0;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = constraintCount;
        } else if (constraint == Constraint::FixedRowCount) {
            // Division rounded up, so a partly filled column counts: 7 children in 3 rows need 3
            // columns.
            minCols = prefCols = (count + constraintCount - 1) / std::max(1, constraintCount);
        } else {
            minCols = 1;
            // Without a constraint the preferred width aims at a roughly square grid, 3 columns
            // for 7 children, while the min is a single column.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        sizes_[0] = {padding.horizontal() + (cellSize.x + spacing.x) * minCols - spacing.x,
                     padding.horizontal() + (cellSize.x + spacing.x) * prefCols - spacing.x, 0};
        return;
    }
    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        rows = (count + constraintCount - 1) / std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        const float width = RectSize(gameObject()).x;
        // n columns need only n - 1 gaps, hence the one spacing added to the width: 320 wide
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps
        // rounding from losing a column that fits exactly. The width read here must already be
        // final.
        const int perRow = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + perRow - 1) / perRow;
    }
    const float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    sizes_[1] = {h, h, 0};
}

void GridLayout::SetLayout(int axis) {
    if (axis == 0) return;  // both axes are placed with the heights, once the width is known
    const auto kids = Children();
    const int count = static_cast<int>(kids.size());
    if (count == 0) return;
    const Vec2 size = RectSize(gameObject());
    int perRow = 1, perColumn = 1;
    if (constraint == Constraint::FixedColumnCount) {
        perRow = std::max(1, constraintCount);
        perColumn = (count + perRow - 1) / perRow;
    } else if (constraint == Constraint::FixedRowCount) {
        perColumn = std::max(1, constraintCount);
        perRow = (count + perColumn - 1) / perColumn;
    } else {
        perRow = std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        perColumn = std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // Limited to the cells really used, so that alignment centres the visible block: 2 children
    // with room for 5 count as 2 columns.
    const int cols = std::clamp(perRow, 1, count);
    const int rows = std::clamp(perColumn, 1, (count + cols - 1) / cols);
    const Vec2 required{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // Fills row by row. `rows` only affects the alignment; children beyond it are still
        // placed, in further rows below.
        const int x = i % cols, y = i / cols;
        SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// The first enabled source wins, in the order group, label, image; a sliced image reports no size
// of its own. A LayoutElement then replaces single values, and since -1 means unset, 0 is a real
// override. Finally preferred is raised to min, so a min of 80 over a label wanting 50 reports 80.
LayoutSizes GetLayoutSizes(Object& o, int axis) {
    LayoutSizes s;
    bool found = false;
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) {
        s = g->sizes(axis);
        found = true;
    }
    if (!found) {
        if (auto* l = o.GetComponent<Label>(); l && l->isActiveAndEnabled()) {
            s.min = 0;
            s.preferred = axis == 0 ? l->preferredWidth() : l->preferredHeight();
            found = true;
        }
    }
    if (!found) {
        if (auto* im = o.GetComponent<Image>(); im && im->isActiveAndEnabled() && !im->sprite.empty() && im->type != Image::Type::Sliced) {
            const Vec2 n = im->NativeSize();
            s.preferred = axis == 0 ? n.x : n.y;
        }
    }
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        const float mn = axis == 0 ? e->minWidth : e->minHeight;
        const float pf = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float fx = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pf >= 0) s.preferred = pf;
        if (fx >= 0) s.flexible = fx;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

namespace {

void CalculateBottomUp(Object& o, int axis) {
    if (!o.activeSelf() || o.destroyed()) return;
    // Children go first, because the group's calculation below reads the sizes they have stored.
    for (std::size_t i = 0; i < o.childCount(); ++i) CalculateBottomUp(*o.child(i), axis);
    if (!o.GetComponent<LayoutGroup>()) return;  // most objects have none: one kept lookup
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        auto* g = dynamic_cast<LayoutGroup*>(o.component(i));
        if (g && g->isActiveAndEnabled()) g->CalculateLayoutInput(axis);
    }
}

void SetTopDown(Object& o, int axis) {
    if (!o.activeSelf() || o.destroyed()) return;
    // The fitter resizes the object before its own groups run, since they divide up the rectangle
    // they find.
    if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) {
        const auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (mode != ContentSizeFitter::FitMode::Unconstrained) {
            const LayoutSizes s = GetLayoutSizes(o, axis);
            SetSizeWithCurrentAnchors(o, axis, mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
        }
    }
    if (o.GetComponent<LayoutGroup>()) {
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            auto* g = dynamic_cast<LayoutGroup*>(o.component(i));
            if (g && g->isActiveAndEnabled()) g->SetLayout(axis);
        }
    }
    // Descends last, so that nested groups and fitters start from the size this object's groups
    // have just given them.
    for (std::size_t i = 0; i < o.childCount(); ++i) SetTopDown(*o.child(i), axis);
}

}  // namespace

void ForceLayout(Object& root) {
    // The axes can't be swapped or merged: a label's preferred height and the row count of an
    // unconstrained grid both depend on the width set in the first round.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateBottomUp(root, axis);
        SetTopDown(root, axis);
    }
}

}  // namespace engine::ui
