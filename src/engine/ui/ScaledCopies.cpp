/*
 * Keeps pictures already scaled to the size they are drawn at, so that a repeated scaled copy need
 * not be scaled anew. Get looks a draw command up and answers null when no kept copy applies; Make
 * renders one the first time a command recurs in a later frame. EndFrame has to run once per
 * frame, because its counter is what tells a repeat from a first sighting, and it also holds the
 * total size within the budget.
 */
#include "engine/ui/ScaledCopies.h"

#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

// This has to happen while the renderer still exists, as SDL frees a renderer's textures along
// with it.
ScaledCopies::~ScaledCopies() { Clear(); }

void ScaledCopies::Clear() {
    for (auto& [key, e] : scaled_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    scaled_.clear();
}

SDL_Texture* ScaledCopies::Get(SDL_Renderer* renderer, const DrawCommand& c, const SDL_Rect& clip, int targetW, int targetH) {
    if (c.kind != DrawCommand::Kind::Copy || !c.scaled || c.serial == 0 || !c.texture) return nullptr;
    // only copies at whole pixels, as the software renderer draws them
    if (c.dst.x != std::trunc(c.dst.x) || c.dst.y != std::trunc(c.dst.y) || c.dst.w != std::trunc(c.dst.w) || c.dst.h != std::trunc(c.dst.h))
        return nullptr;
    const SDL_Rect dst{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
    // No single copy may take more than half the budget; the product is made in 64 bits so that it
    // can't overflow.
    if (dst.w <= 0 || dst.h <= 0 || std::int64_t(dst.w) * dst.h > kBudgetPixels / 2) return nullptr;
    // a copy reaching past the target is scaled whole by the renderer too; one inside it is cut
    // by the clip before scaling
    const bool onTarget = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= targetW && dst.y + dst.h <= targetH;
    const bool inClip = dst.x >= clip.x && dst.y >= clip.y && dst.x + dst.w <= clip.x + clip.w && dst.y + dst.h <= clip.y + clip.h;
    if (onTarget && !inClip) return nullptr;
    const Key key{c.serial, c.src.x, c.src.y, c.src.w, c.src.h, dst.w, dst.h};
    auto [it, fresh] = scaled_.try_emplace(key);
    Entry& e = it->second;
    // Worked out before `used` is overwritten. Two draws in one frame don't count as a repeat, so
    // a size that changes every frame creates no textures.
    const bool seenBefore = !fresh && e.used < frame_;
    e.used = frame_;
    if (!e.texture && seenBefore) e.texture = Make(renderer, c, dst.w, dst.h);
    return e.texture;
}

SDL_Texture* ScaledCopies::Make(SDL_Renderer* renderer, const DrawCommand& c, int w, int h) const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) return nullptr;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* out = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, out) != 0) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    // the picture's own pixels, as the renderer scales them before it tints and blends them
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(c.texture, &blend);
    SDL_GetTextureColorMod(c.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(c.texture, &a);
    // Tint, alpha and blending are switched off so the copy holds plain pixels; left on, they
    // would be applied here and again when the copy is drawn. The source's settings and the render
    // target are put back even when the copy fails.
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    const SDL_Rect whole{0, 0, w, h};
    const int failed = SDL_RenderCopy(renderer, c.texture, &c.src, &whole);
    SDL_SetTextureBlendMode(c.texture, blend);
    SDL_SetTextureColorMod(c.texture, r, g, b);
    SDL_SetTextureAlphaMod(c.texture, a);
    SDL_SetRenderTarget(renderer, before);
    if (failed != 0) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    SDL_SetTextureBlendMode(out, blend);
    return out;
}

void ScaledCopies::EndFrame() {
    ++frame_;
    std::int64_t pixels = 0;
    std::vector<std::pair<std::uint64_t, Key>> made;
    for (auto& [key, e] : scaled_) {
        if (!e.texture) continue;
        pixels += std::int64_t(std::get<5>(key)) * std::get<6>(key);
        made.emplace_back(e.used, key);
    }
    // sightings that were not followed by a second one are forgotten after a while
    std::erase_if(scaled_, [this](const auto& kv) { return !kv.second.texture && kv.second.used + 8 < frame_; });
    if (pixels <= kBudgetPixels) return;
    // Pairs sort by last use first, so the copies unused for longest are destroyed until the rest
    // fits.
    std::sort(made.begin(), made.end());
    for (const auto& [used, key] : made) {
        if (pixels <= kBudgetPixels) break;
        auto it = scaled_.find(key);
        pixels -= std::int64_t(std::get<5>(key)) * std::get<6>(key);
        SDL_DestroyTexture(it->second.texture);
        scaled_.erase(it);
    }
}

}  // namespace engine::ui
