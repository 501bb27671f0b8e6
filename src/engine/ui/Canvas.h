#pragma once
// The canvas: the root of a UI tree, and its scaler. The canvas is laid out in reference units
// (1080 x 1920 for a portrait phone) scaled to the screen: the scale blends between matching the
// reference width (match 0) and the reference height (match 1) on a logarithmic scale, so the
// canvas keeps the reference size along the matched side and grows or shrinks along the other.
// The canvas fills the area of the screen it is given (all of it, or a centred phone's shape in a
// wider window); its pixel mappings are in screen pixels, the area's offset included.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UiSystem;

class Canvas : public Component {
public:
    explicit Canvas(UiSystem* system = nullptr);
    ~Canvas() override;

    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;  // canvases draw in this order (then in tree order)

    UiSystem* system() const { return system_; }
    // The system that draws this canvas as one of its own (it keeps a list of them).
    void SetSystem(UiSystem* system);

    // The screen (drawing area) in pixels; the system sets it every frame. The area may be a part
    // of the screen (a phone's shape centred in a wider window): `origin` is its top-left pixel.
    void SetScreenSize(Vec2 pixels) { SetScreenArea({0, 0}, pixels); }
    void SetScreenArea(Vec2 origin, Vec2 pixels) {
        origin_ = origin;
        screen_ = pixels;
    }
    Vec2 screenSize() const { return screen_; }
    Vec2 screenOrigin() const { return origin_; }
    // False when `pixel` (y down from the screen's top) lies on the screen beside the canvas's
    // area (the backdrop of a centred phone); a canvas that has the whole screen takes any pixel,
    // as it always did (a point above its top reaches a banner sliding in).
    bool InArea(Vec2 pixel) const {
        if (origin_.x <= 0 && origin_.y <= 0) return true;
        return pixel.x >= origin_.x && pixel.y >= origin_.y && pixel.x <= origin_.x + screen_.x && pixel.y <= origin_.y + screen_.y;
    }
    // Pixels per canvas unit.
    float scaleFactor() const;
    // Whether the size or the scale changed since the last call (the layout asks once a frame).
    bool TakeSizeChange();
    // The canvas size in canvas units.
    Vec2 size() const;
    // Converts between canvas units (y up from the bottom) and screen pixels (y down from the top).
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 point) const;

    // The screen fitting rule of the game's screen registry: a display that is less than 1.6
    // times as tall as it is wide gets the 0.7 blend; otherwise the template's value stays.
    static float FittedMatch(float displayWidth, float displayHeight, float templateMatch);

    // The canvas on `object` or on its nearest ancestor that has one.
    static Canvas* Of(const Object& object);

private:
    UiSystem* system_;
    Vec2 origin_{0, 0};
    Vec2 screen_{1080, 1920};
    Vec2 laidSize_{-1, -1};
    float laidScale_ = -1;
};

}  // namespace engine::ui
