#pragma once
// A graphic: a component that draws into its object's rectangle (an image, a label). It has a
// colour (tint and alpha), a raycast-target flag (whether it catches the pointer) and float
// material properties ("_Level", "_Edges", "_Timer") that drive the simple effects of the
// material it is drawn with.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectMath.h"

#include <map>
#include <string>

namespace engine::ui {

struct DrawContext;

// How a graphic's pixels are shaded.
enum class Material {
    Default,
    Fade,  // shows the part below "_Level" (0..1 from the bottom), with soft "_Edges" (fraction of the height)
    Wave,  // as Fade, with the level line moving as a wave whose phase is "_Timer"
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // A multiplier on the colour that state changes use (a button's press tint), so the colour
    // itself stays what the screen set.
    Color tint{1, 1, 1, 1};
    Color drawColor() const { return color * tint; }
    bool raycastTarget = true;
    Material material = Material::Default;

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

    void SetAlpha(float a) { color.a = a; }

    // Draws into `rect` (on the canvas). Called in draw order by the canvas renderer.
    virtual void Draw(DrawContext& ctx, const RectInfo& rect) = 0;
    // Whether the canvas point hits this graphic (its rectangle by default).
    virtual bool Raycast(Vec2 point, const RectInfo& rect) const { return rect.world.Contains(point); }

private:
    std::map<std::string, float> floats_;
};

}  // namespace engine::ui
