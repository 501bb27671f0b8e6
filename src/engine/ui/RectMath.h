#pragma once
// Rect maths: where an object's rectangle lies, from its RectTransform and its parents'.
//
// Every object has its own space. Its rectangle is placed in its parent's space by the anchors
// (fractions of the parent's rectangle, per side), the pivot and the offsets:
//   anchor edges  a0 = parent.min + anchorMin * parent.size, a1 = parent.min + anchorMax * parent.size
//   size          = (a1 - a0) + sizeDelta
//   pivot point   = a0 + (a1 - a0) * pivot + anchoredPosition
//   rectangle     = pivot point - pivot * size, of that size
// Its local scale then scales its own space (its rectangle and its children) around the pivot
// point. The canvas object's rectangle is the whole canvas, at (0, 0), in canvas units.
#include "engine/ui/Geometry.h"

namespace engine {
class Object;
}

namespace engine::ui {

struct RectInfo {
    Rect local;        // the rectangle in the parent's space (unscaled: its own size)
    Affine toCanvas;   // this object's space -> canvas units
    Rect world;        // the rectangle on the canvas, scale applied
};

// The rectangle of `rt` inside a parent whose rectangle is `parent`.
Rect LocalRect(const RectTransform& rt, const Rect& parent);
// The map from an object's space to its parent's space (its local scale around its pivot point).
Affine LocalScaleMap(const RectTransform& rt, const Rect& local);
// The child's info given its parent's.
RectInfo ChildRect(const RectTransform& rt, const RectInfo& parent);

// The object's rectangle on the canvas (walks up to the canvas or the root).
RectInfo ComputeRect(const Object& object);
inline Rect WorldRect(const Object& object) { return ComputeRect(object).world; }
// Its own size (the rectangle's width and height before scaling).
Vec2 RectSize(const Object& object);

// Position of the pivot point relative to the parent's pivot point, in the parent's space.
Vec2 GetLocalPosition(const Object& object);
void SetLocalPosition(Object& object, Vec2 position);
// Position of the pivot point on the canvas.
Vec2 GetWorldPosition(const Object& object);
void SetWorldPosition(Object& object, Vec2 position);
// Sets the width (axis 0) or height (axis 1) whatever the anchors are.
void SetSizeWithCurrentAnchors(Object& object, int axis, float size);
inline void SetSize(Object& object, Vec2 size) {
    SetSizeWithCurrentAnchors(object, 0, size.x);
    SetSizeWithCurrentAnchors(object, 1, size.y);
}
// The parent's rectangle in its own space (the canvas rectangle for a child of the canvas).
Rect ParentRect(const Object& object);
// Converts a canvas point into the object's rectangle space.
Vec2 CanvasToLocal(const Object& object, Vec2 canvasPoint);

}  // namespace engine::ui
