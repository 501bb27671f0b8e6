/*
 * Keeps a stack of pixel clips and sends copies and fills either straight to SDL or, when a list
 * is set, into that list with the innermost clip. While recording, the renderer's own clip is left
 * untouched.
 */
#include "engine/ui/DrawContext.h"

#include <cmath>

namespace engine::ui {

void DrawContext::PushClip(const Rect& canvasRect) {
    const SDL_FRect f = ToPixels(canvasRect);
    // Both edges are rounded outward, not the size: x 10.9 with width 5.2 ends at 16.1, so the
    // clip runs from 10 to 17.
    SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), 0, 0};
    r.w = static_cast<int>(std::ceil(f.x + f.w)) - r.x;
    r.h = static_cast<int>(std::ceil(f.y + f.h)) - r.y;
    if (!clips.empty()) {
        SDL_Rect out;
        // Clips that don't meet still push an entry, of zero size, so pushes and pops stay paired.
        if (!SDL_IntersectRect(&r, &clips.back(), &out)) out = {r.x, r.y, 0, 0};
        r = out;
    }
    clips.push_back(r);
    if (renderer && !list) SDL_RenderSetClipRect(renderer, &clips.back());
}

void DrawContext::PopClip() {
    if (clips.empty()) return;
    clips.pop_back();
    if (!renderer || list) return;
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer, &clips.back());
    }
}

void DrawContext::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    if (list) {
        list->AddCopy(renderer, texture, src, dst, clips.empty() ? nullptr : &clips.back());
    } else {
        SDL_RenderCopyF(renderer, texture, src, &dst);
    }
}

void DrawContext::Fill(const SDL_FRect& dst) {
    if (list) {
        list->AddFill(renderer, dst, clips.empty() ? nullptr : &clips.back());
    } else {
        SDL_RenderFillRectF(renderer, &dst);
    }
}

}  // namespace engine::ui
