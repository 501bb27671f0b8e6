#pragma once
// An image: a sprite drawn into the rectangle, tinted by the colour. Without a sprite it is a solid
// rectangle, with rounded corners when cornerRadius > 0.
//   Simple  the picture stretched to the rectangle; with preserveAspect fitted whole inside it, keeping
//           its aspect (contain); with cover filling it, keeping its aspect, the overflow cut off
//           evenly on both sides (a background)
//   Sliced  9-slice: the border corners keep their size, the edges and the middle stretch
//   Filled  only the fillAmount part, from the left (or bottom) or from fillOrigin's side
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include "engine/ui/SdlTypes.h"

#include <array>
#include <cstdint>

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;         // 0: left or bottom, 1: right or top
    float fillAmount = 1;
    bool preserveAspect = false;
    bool cover = false;
    Vec2 coverAlign{0.5f, 0.5f};  // how a covering picture's overflow is cut: x from the left, y from the top
    float cornerRadius = 0;     // canvas units, for a sprite-less image

    void SetSprite(const std::string& path) {
        sprite = Sprite{path, {}, 1};
        SetLayoutDirty();
    }
    // The picture's own size in canvas units (0 x 0 without one); the image's preferred size.
    Vec2 NativeSize() const;
    void SetNativeSize();

    void Draw(DrawContext& ctx, const RectInfo& rect) override;

private:
    void DrawSolid(DrawContext& ctx, const SDL_FRect& dst, const Color& c);
    SDL_FRect FilledPart(const SDL_FRect& dst, float* uv) const;
    void DrawEffect(DrawContext& ctx, SDL_Texture* tex, int tw, int th, const SDL_FRect& dst, const Color& c);
    void DrawSliced(DrawContext& ctx, SDL_Texture* tex, int tw, int th, const SDL_FRect& dst);
    std::array<std::uint8_t, 4> colorMod_{255, 255, 255, 255};
};

}  // namespace engine::ui
