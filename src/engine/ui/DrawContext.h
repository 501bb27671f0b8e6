#pragma once
// What a graphic draws with: the renderer, the canvas-to-pixel mapping, the current clip, the
// alpha of the groups above it and the texture cache.
#include "engine/ui/DrawList.h"
#include "engine/ui/Geometry.h"

#include <SDL.h>

#include <vector>

namespace engine::ui {

class TextureCache;
class FontLibrary;

struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    FontLibrary* fonts = nullptr;
    float scale = 1;            // pixels per canvas unit
    float screenHeight = 0;     // pixels, of the canvas's area
    Vec2 origin{0, 0};          // the area's top-left pixel on the target
    float groupAlpha = 1;       // product of the canvas groups above
    std::vector<SDL_Rect> clips;  // pixel clip rectangles, innermost last
    DrawList* list = nullptr;     // when set, drawing is recorded there instead of done at once

    // A canvas rectangle as a pixel rectangle (y down).
    SDL_FRect ToPixels(const Rect& r) const {
        return {origin.x + r.x * scale, origin.y + screenHeight - (r.y + r.height) * scale, r.width * scale, r.height * scale};
    }
    bool Visible(const SDL_FRect& r) const {
        if (r.w <= 0 || r.h <= 0) return false;
        if (clips.empty()) return true;
        const SDL_Rect& c = clips.back();
        return r.x < c.x + c.w && r.x + r.w > c.x && r.y < c.y + c.h && r.y + r.h > c.y;
    }
    void PushClip(const Rect& canvasRect);
    void PopClip();

    // The two drawing operations of the graphics, with the renderer's current colour and blend
    // mode (a fill) or the texture's colour and alpha mods (a copy), within the current clip.
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);
    void Fill(const SDL_FRect& dst);
};

}  // namespace engine::ui
