#pragma once
// Layout components. A layout group places its active children (those without ignoreLayout):
// vertical and horizontal groups in a row with padding and spacing, optionally controlling the
// children's sizes (from their min, preferred and flexible sizes), and grid groups in cells. A
// content size fitter sets its object's own size to the preferred (or min) size of its content.
// A layout element overrides the sizes an object reports to the group above it.
//
// The layout of a tree (ForceLayout(obj)) goes first over the widths (sizes bottom-up, then
// placement top-down), then over the heights, so that wrapped text knows its width before it
// reports its height. Once a frame each canvas is laid out where something changed
// (LayoutChanged): an object whose rectangle, activity, children, components or other inputs
// changed (Object's layout marks) is laid out again with the groups above it that size or place
// it; a frame in which nothing changed lays out nothing.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;            // -1: not set
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes of the group along an axis (0 width, 1 height), computed bottom-up by the layout.
    virtual void CalculateLayoutInput(int axis) = 0;
    // Places the children along an axis, top-down.
    virtual void SetLayout(int axis) = 0;
    const LayoutSizes& sizes(int axis) const { return sizes_[axis]; }

protected:
    std::vector<Object*> Children() const;
    float Alignment(int axis) const;  // 0 left/top .. 1 right/bottom
    float StartOffset(int axis, float requiredWithoutPadding) const;
    static void SetChildAlongAxis(Object& child, int axis, float pos, float size);
    static void SetChildAlongAxis(Object& child, int axis, float pos);
    LayoutSizes sizes_[2];
};

class HorizontalOrVerticalLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayout(bool isVertical) : vertical_(isVertical) {}

private:
    LayoutSizes ChildSizes(Object& child, int axis) const;
    bool vertical_;
};

class VerticalLayout : public HorizontalOrVerticalLayout {
public:
    VerticalLayout() : HorizontalOrVerticalLayout(true) {}
};

class HorizontalLayout : public HorizontalOrVerticalLayout {
public:
    HorizontalLayout() : HorizontalOrVerticalLayout(false) {}
};

class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

// The sizes an object reports to a layout along an axis: from its layout group, its label or its
// image, overridden by its layout element.
LayoutSizes GetLayoutSizes(Object& object, int axis);
// Lays out `root` and everything below it now.
void ForceLayout(Object& root);
// Lays out the parts of the tree under `root` that changed since the last call (see above).
void LayoutChanged(Object& root);

}  // namespace engine::ui
