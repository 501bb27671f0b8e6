/*
 * Turns anchors, pivots and offsets into rectangles, and solves the same equations backwards for
 * the setters. ComputeRect climbs to a root, which is an object with no parent or with a Canvas,
 * and ChildRect then adds one level at a time on the way back down. Nothing is cached, so each
 * query walks the ancestors again and sees the latest transforms. The setters write only
 * anchoredPosition or sizeDelta and leave anchors and pivot alone.
 */
#include "engine/ui/RectMath.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Along x, with a parent from 0 to 200, anchors 0 and 1, sizeDelta -20, pivot 0.5 and no offset: w
// is 180, px is 100 and the rectangle starts at 10.
Rect LocalRect(const RectTransform& rt, const Rect& parent) {
    const float a0x = parent.x + rt.anchorMin.x * parent.width, a1x = parent.x + rt.anchorMax.x * parent.width;
    const float a0y = parent.y + rt.anchorMin.y * parent.height, a1y = parent.y + rt.anchorMax.y * parent.height;
    const float w = (a1x - a0x) + rt.sizeDelta.x, h = (a1y - a0y) + rt.sizeDelta.y;
    const float px = a0x + (a1x - a0x) * rt.pivot.x + rt.anchoredPosition.x;
    const float py = a0y + (a1y - a0y) * rt.pivot.y + rt.anchoredPosition.y;
    return {px - rt.pivot.x * w, py - rt.pivot.y * h, w, h};
}

// Scaling around pv is p * s + (pv - pv * s), which leaves pv in place: with pv 100 and scale 2
// the offset is -100, so 100 stays 100 and 110 becomes 120.
Affine LocalScaleMap(const RectTransform& rt, const Rect& local) {
    const Vec2 pv{local.x + rt.pivot.x * local.width, local.y + rt.pivot.y * local.height};
    return {{rt.localScale.x, rt.localScale.y}, {pv.x - pv.x * rt.localScale.x, pv.y - pv.y * rt.localScale.y}};
}

RectInfo ChildRect(const RectTransform& rt, const RectInfo& parent) {
    RectInfo info;
    info.local = LocalRect(rt, parent.local);
    info.toCanvas = LocalScaleMap(rt, info.local).Then(parent.toCanvas);
    info.world = info.toCanvas.Apply(info.local);
    return info;
}

namespace {
RectInfo RootRect(const Object& object) {
    RectInfo info;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        info.local = {0, 0, canvas->size().x, canvas->size().y};
    } else {
        info.local = {0, 0, object.rect().sizeDelta.x, object.rect().sizeDelta.y};
    }
    info.world = info.local;
    return info;
}

bool IsRoot(const Object& object) { return !object.parent() || object.GetComponent<Canvas>(); }
}  // namespace

RectInfo ComputeRect(const Object& object) {
    if (IsRoot(object)) return RootRect(object);
    return ChildRect(object.rect(), ComputeRect(*object.parent()));
}

Vec2 RectSize(const Object& object) { return ComputeRect(object).local.size(); }

Rect ParentRect(const Object& object) {
    if (IsRoot(object)) return RootRect(object).local;
    return ComputeRect(*object.parent()).local;
}

Vec2 GetLocalPosition(const Object& object) {
    if (IsRoot(object)) return {0, 0};
    const RectInfo parent = ComputeRect(*object.parent());
    const Rect local = LocalRect(object.rect(), parent.local);
    const RectTransform& prt = object.parent()->rect();
    const Vec2 pv{local.x + object.rect().pivot.x * local.width, local.y + object.rect().pivot.y * local.height};
    // A root's centre serves as its pivot point here, whatever pivot its RectTransform holds.
    const Vec2 ppv = IsRoot(*object.parent())
                         ? Vec2{parent.local.x + 0.5f * parent.local.width, parent.local.y + 0.5f * parent.local.height}
                         : Vec2{parent.local.x + prt.pivot.x * parent.local.width, parent.local.y + prt.pivot.y * parent.local.height};
    return pv - ppv;
}

void SetLocalPosition(Object& object, Vec2 position) {
    const Vec2 delta = position - GetLocalPosition(object);
    object.rect().anchoredPosition = object.rect().anchoredPosition + delta;
}

Vec2 GetWorldPosition(const Object& object) {
    const RectInfo info = ComputeRect(object);
    const Vec2 pv{info.local.x + object.rect().pivot.x * info.local.width, info.local.y + object.rect().pivot.y * info.local.height};
    if (IsRoot(object)) return pv;
    // The pivot point lies in the parent's space and the object's own scale leaves it fixed, so
    // the parent's map is the one to apply.
    return ComputeRect(*object.parent()).toCanvas.Apply(pv);
}

void SetWorldPosition(Object& object, Vec2 position) {
    if (IsRoot(object)) return;
    const Affine toCanvas = ComputeRect(*object.parent()).toCanvas;
    // Both points go back to the parent's space because anchoredPosition is in its units: under a
    // parent scaled by 2, a move of 10 canvas units adds 5.
    const Vec2 target = toCanvas.Inverse(position);
    const Vec2 now = toCanvas.Inverse(GetWorldPosition(object));
    object.rect().anchoredPosition = object.rect().anchoredPosition + (target - now);
}

void SetSizeWithCurrentAnchors(Object& object, int axis, float size) {
    const Rect parent = ParentRect(object);
    RectTransform& rt = object.rect();
    // LocalRect's size equation solved for sizeDelta: a parent 200 wide, anchors 0 and 1 and a
    // wanted width of 150 give -50.
    if (axis == 0) {
        rt.sizeDelta.x = size - (rt.anchorMax.x - rt.anchorMin.x) * parent.width;
    } else {
        rt.sizeDelta.y = size - (rt.anchorMax.y - rt.anchorMin.y) * parent.height;
    }
}

Vec2 CanvasToLocal(const Object& object, Vec2 canvasPoint) { return ComputeRect(object).toCanvas.Inverse(canvasPoint); }

}  // namespace engine::ui
