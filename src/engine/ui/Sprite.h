#pragma once
// A sprite: a picture by resource path with an optional 9-slice border (left, bottom, right, top,
// in the picture's pixels) and the picture pixels per canvas unit.
#include <string>

namespace engine::ui {

struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const Border&, const Border&) = default;
};

struct Sprite {
    std::string path;           // resource path, e.g. "UI/Gallery/Bubble"; empty = no picture
    Border border;
    float pixelsPerUnit = 1;    // picture pixels per canvas unit (borders are drawn at border / this)
    bool empty() const { return path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine::ui
