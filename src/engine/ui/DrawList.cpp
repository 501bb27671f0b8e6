#include "engine/ui/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

namespace engine::ui {

namespace {

// Texture user data: serial << 31 | band bottom << 16 | band top << 1 | opaque, where the band is
// the rows [top, bottom) whose pixels are all opaque. Serials start at 1, so 0 means "not ours".
constexpr int kSerialShift = 31;
constexpr std::uintptr_t kRowMask = 0x7fff;
std::atomic<std::uint64_t> gNextSerial{1};

std::uintptr_t TextureData(SDL_Texture* texture) {
    return texture ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

// The pixels the renderer touches for a target rectangle: the software renderer truncates the
// position and the size to whole pixels; one pixel more on each side covers renderers that don't.
// A fill is at least one pixel wide and high, as the software renderer draws it.
SDL_Rect Bounds(const SDL_FRect& dst) {
    const int x0 = static_cast<int>(std::floor(dst.x)) - 1, y0 = static_cast<int>(std::floor(dst.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(dst.x + std::max(dst.w, 1.0f))) + 1;
    const int y1 = static_cast<int>(std::ceil(dst.y + std::max(dst.h, 1.0f))) + 1;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The pixels a rectangle surely covers (the part every renderer fills).
SDL_Rect Inner(const SDL_FRect& dst) {
    const int x0 = static_cast<int>(std::ceil(dst.x)), y0 = static_cast<int>(std::ceil(dst.y));
    const int x1 = static_cast<int>(std::floor(dst.x + dst.w)), y1 = static_cast<int>(std::floor(dst.y + dst.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool Touches(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

std::int64_t Area(const SDL_Rect& r) { return r.w > 0 && r.h > 0 ? std::int64_t(r.w) * r.h : 0; }

std::size_t Hash(const DrawCommand& c) {
    std::size_t h = static_cast<std::size_t>(c.serial) * 0x9e3779b97f4a7c15ull;
    auto mix = [&h](std::int64_t v) { h ^= static_cast<std::size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<int>(c.kind));
    mix((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a);
    mix(std::lround(c.dst.x * 64));
    mix(std::lround(c.dst.y * 64));
    mix(std::lround(c.dst.w * 64));
    mix(std::lround(c.dst.h * 64));
    mix(c.area.x);
    mix(c.area.y);
    return h;
}

// Merges rectangles that touch until none do; more than `limit` left become one.
void Merge(std::vector<SDL_Rect>& rects, std::size_t limit) {
    std::erase_if(rects, [](const SDL_Rect& r) { return Area(r) == 0; });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const SDL_Rect u = Union(rects[i], rects[j]);
                // touching, or so close that one rectangle costs little more than two
                if (Touches(rects[i], rects[j]) || Area(u) <= (Area(rects[i]) + Area(rects[j])) * 5 / 4) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (rects.size() > limit) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects) all = Union(all, r);
        rects = {all};
    }
}

}  // namespace

bool SameDrawing(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.blend != b.blend || a.hasClip != b.hasClip || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a)
        return false;
    if (a.dst.x != b.dst.x || a.dst.y != b.dst.y || a.dst.w != b.dst.w || a.dst.h != b.dst.h) return false;
    if (a.hasClip && !SDL_RectEquals(&a.clip, &b.clip)) return false;
    if (a.kind == DrawCommand::Kind::Fill) return true;
    if (a.serial == 0 || a.serial != b.serial || a.hasSrc != b.hasSrc) return false;  // 0: a texture not made here
    return !a.hasSrc || SDL_RectEquals(&a.src, &b.src);
}

void TagTexture(SDL_Texture* texture, bool opaque, OpaqueRows band) {
    if (!texture) return;
    const std::uint64_t serial = gNextSerial.fetch_add(1);
    if (band.top < 0 || band.bottom <= band.top || band.bottom > static_cast<int>(kRowMask)) band = {};
    const std::uintptr_t data = static_cast<std::uintptr_t>(serial) << kSerialShift | static_cast<std::uintptr_t>(band.bottom) << 16 |
                                static_cast<std::uintptr_t>(band.top) << 1 | (opaque ? 1 : 0);
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(data));
}

std::uint64_t TextureSerial(SDL_Texture* texture) { return TextureData(texture) >> kSerialShift; }

bool TextureOpaque(SDL_Texture* texture) { return (TextureData(texture) & 1) != 0; }

OpaqueRows TextureOpaqueRows(SDL_Texture* texture) {
    const std::uintptr_t d = TextureData(texture);
    return {static_cast<int>((d >> 1) & kRowMask), static_cast<int>((d >> 16) & kRowMask)};
}

OpaqueRows SurfaceOpaqueRows(SDL_Surface* surface) {
    OpaqueRows best;
    if (!surface) return best;
    const SDL_PixelFormat* f = surface->format;
    if (f->Amask == 0 || f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return best;
    int runStart = -1;
    for (int y = 0; y <= surface->h; ++y) {
        bool solid = y < surface->h;
        if (solid) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
            for (int x = 0; x < surface->w && solid; ++x) solid = (row[x] & f->Amask) == f->Amask;
        }
        if (solid && runStart < 0) runStart = y;
        if (!solid && runStart >= 0) {
            if (y - runStart > best.bottom - best.top) best = {runStart, y};
            runStart = -1;
        }
    }
    return best;
}

bool SurfaceOpaque(SDL_Surface* surface) {
    if (!surface) return false;
    const SDL_PixelFormat* f = surface->format;
    if (f->Amask == 0) return f->palette == nullptr;
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

void DrawList::Push(DrawCommand c, const SDL_Rect* clip) {
    if (wholePixels_) {
        c.dst = {std::trunc(c.dst.x), std::trunc(c.dst.y), std::trunc(c.dst.w), std::trunc(c.dst.h)};
        if (c.kind == DrawCommand::Kind::Copy) c.scaled = c.src.w != static_cast<int>(c.dst.w) || c.src.h != static_cast<int>(c.dst.h);
    }
    c.area = Bounds(c.dst);
    if (clip) {
        c.hasClip = true;
        c.clip = *clip;
        c.area = Intersect(c.area, *clip);
    }
    if (Area(c.area) == 0) return;
    commands_.push_back(c);
}

void DrawList::AddCopy(SDL_Renderer*, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const SDL_Rect* clip) {
    if (!texture || dst.w <= 0 || dst.h <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = texture;
    c.serial = TextureSerial(texture);
    SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
    SDL_GetTextureAlphaMod(texture, &c.a);
    SDL_GetTextureBlendMode(texture, &c.blend);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    c.hasSrc = src != nullptr;
    c.src = src ? *src : SDL_Rect{0, 0, tw, th};
    c.dst = dst;
    c.scaled = c.src.w != static_cast<int>(dst.w) || c.src.h != static_cast<int>(dst.h);
    const bool wholeAlpha = c.a == 255 || c.blend == SDL_BLENDMODE_NONE;
    c.opaque = wholeAlpha && (c.blend == SDL_BLENDMODE_NONE || TextureOpaque(texture));
    // an opaque picture blended gives its own pixels: copied as they are, which is far cheaper
    if (c.opaque) c.blend = SDL_BLENDMODE_NONE;
    if (!c.opaque && wholePixels_ && c.blend == SDL_BLENDMODE_BLEND && c.a == 255 && !c.scaled) {
        // a picture drawn pixel for pixel whose middle rows are opaque (a bubble or a panel with
        // round corners): those rows are copied, only the rows above and below are blended
        const OpaqueRows band = TextureOpaqueRows(texture);
        const int top = std::max(band.top, c.src.y), bottom = std::min(band.bottom, c.src.y + c.src.h);
        if (bottom - top >= kMinOpaqueRows) {
            const float y0 = std::trunc(dst.y);
            auto part = [&](int from, int to, bool solid) {
                if (to <= from) return;
                DrawCommand p = c;
                p.hasSrc = true;
                p.src = {c.src.x, from, c.src.w, to - from};
                p.dst = {dst.x, y0 + static_cast<float>(from - c.src.y), dst.w, static_cast<float>(to - from)};
                p.opaque = solid;
                if (solid) p.blend = SDL_BLENDMODE_NONE;
                Push(p, clip);
            };
            part(c.src.y, top, false);
            part(top, bottom, true);
            part(bottom, c.src.y + c.src.h, false);
            return;
        }
    }
    Push(c, clip);
}

void DrawList::AddFill(SDL_Renderer* renderer, const SDL_FRect& dst, const SDL_Rect* clip) {
    // an empty rectangle still fills a line of pixels in the software renderer: kept, so the
    // picture stays as it was drawn before there was a list
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    SDL_GetRenderDrawColor(renderer, &c.r, &c.g, &c.b, &c.a);
    SDL_GetRenderDrawBlendMode(renderer, &c.blend);
    c.dst = dst;
    c.opaque = c.blend == SDL_BLENDMODE_NONE || (c.a == 255 && c.blend == SDL_BLENDMODE_BLEND);
    Push(c, clip);
}

void DrawList::DropCovered(int screenWidth, int screenHeight) {
    // Only large covers are worth the test: screens and panels.
    const std::int64_t minArea = std::int64_t(screenWidth) * screenHeight / 16;
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    std::vector<SDL_Rect> covers;  // the covers after the command being looked at
    std::vector<bool> keep(commands_.size(), true);
    for (std::size_t i = commands_.size(); i-- > 0;) {
        const DrawCommand& c = commands_[i];
        // only what lies on the screen counts: a picture of the screen's size reaches a pixel
        // past each edge, and a command wholly off the screen draws nothing
        const SDL_Rect seen = Intersect(c.area, screen);
        keep[i] = Area(seen) > 0;
        for (std::size_t k = 0; keep[i] && k < covers.size(); ++k) keep[i] = !Holds(covers[k], seen);
        if (!keep[i] || !c.opaque) continue;
        SDL_Rect solid = Inner(c.dst);
        if (c.hasClip) solid = Intersect(solid, c.clip);
        if (Area(solid) >= minArea && covers.size() < 32) covers.push_back(solid);
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < commands_.size(); ++i)
        if (keep[i]) commands_[out++] = commands_[i];
    commands_.resize(out);
}

std::vector<SDL_Rect> ChangedAreas(const DrawList& last, const DrawList& next, int screenWidth, int screenHeight) {
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    const auto& before = last.commands();
    const auto& now = next.commands();
    std::unordered_multimap<std::size_t, std::size_t> index;
    index.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) index.emplace(Hash(before[i]), i);
    std::vector<bool> used(before.size(), false);
    std::vector<SDL_Rect> areas;
    std::ptrdiff_t lastMatch = -1;
    for (const DrawCommand& c : now) {
        std::ptrdiff_t match = -1;
        auto [from, to] = index.equal_range(Hash(c));
        // the earliest unused equal command after the last match keeps the order
        for (auto it = from; it != to; ++it) {
            const auto i = static_cast<std::ptrdiff_t>(it->second);
            if (used[it->second] || !SameDrawing(before[it->second], c)) continue;
            if (i > lastMatch && (match < 0 || i < match)) match = i;
        }
        if (match < 0) {
            areas.push_back(c.area);  // new, or drawn in another order
            continue;
        }
        used[static_cast<std::size_t>(match)] = true;
        lastMatch = match;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!used[i]) areas.push_back(before[i].area);
    for (SDL_Rect& r : areas) r = Intersect(r, screen);
    Merge(areas, 8);
    // grow each area over the scaled copies it cuts
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& area : areas) {
            for (const DrawCommand& c : now) {
                if (!c.scaled) continue;
                const SDL_Rect seen = Intersect(c.area, screen);
                if (!Touches(area, seen) || Holds(area, seen)) continue;
                area = Union(area, seen);
                grown = true;
            }
        }
        if (grown) Merge(areas, 8);
    }
    std::int64_t total = 0;
    for (const SDL_Rect& r : areas) total += Area(r);
    if (total * 10 > Area(screen) * 6) areas = {screen};  // mostly changed: one pass over the screen
    return areas;
}

namespace {

// The parts of `r` outside `cut` (none, `r` itself, or up to four bands).
void Subtract(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    const SDL_Rect c = Intersect(r, cut);
    if (Area(c) == 0) {
        out.push_back(r);
        return;
    }
    if (c.y > r.y) out.push_back({r.x, r.y, r.w, c.y - r.y});
    if (c.y + c.h < r.y + r.h) out.push_back({r.x, c.y + c.h, r.w, r.y + r.h - c.y - c.h});
    if (c.x > r.x) out.push_back({r.x, c.y, c.x - r.x, c.h});
    if (c.x + c.w < r.x + r.w) out.push_back({c.x + c.w, c.y, r.x + r.w - c.x - c.w, c.h});
}

void Run(SDL_Renderer* renderer, const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &c.dst);
        return;
    }
    SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(c.texture, c.a);
    // the texture keeps its own blend mode: the next frame's list reads it again
    SDL_BlendMode own = c.blend;
    SDL_GetTextureBlendMode(c.texture, &own);
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_RenderCopyF(renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
    if (own != c.blend) SDL_SetTextureBlendMode(c.texture, own);
}

// A later opaque command's solid pixels within an area: what was drawn there before it is lost.
struct Cover {
    std::size_t index;
    SDL_Rect solid;
};
constexpr std::int64_t kMinCoverArea = 48 * 48;  // smaller covers save less than they cost
constexpr std::size_t kMaxParts = 8;

}  // namespace

std::int64_t DrawAreas(SDL_Renderer* renderer, const DrawList& list, const std::vector<SDL_Rect>& areas, SDL_Color clear,
                       bool clearFirst) {
    std::int64_t pixels = 0;
    const auto& commands = list.commands();
    std::vector<Cover> covers;
    std::vector<SDL_Rect> parts, next;
    for (const SDL_Rect& area : areas) {
        if (Area(area) == 0) continue;
        pixels += Area(area);
        SDL_RenderSetClipRect(renderer, &area);
        // no clearing under a first command that covers the area with opaque pixels anyway
        const auto first = std::find_if(commands.begin(), commands.end(), [&](const DrawCommand& c) { return Touches(area, c.area); });
        const bool covered = first != commands.end() && first->opaque &&
                             Holds(first->hasClip ? Intersect(Inner(first->dst), first->clip) : Inner(first->dst), area);
        if (clearFirst && !covered) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(renderer, &area);
        }
        // At whole pixels a fill or a copy drawn pixel for pixel is cut exactly by its clip, so
        // it is drawn only in the parts that no later opaque command paints over (a background
        // under cards and a header). A scaled copy is never cut: cut, it may pick other pixels.
        covers.clear();
        if (list.wholePixels()) {
            for (std::size_t i = 0; i < commands.size(); ++i) {
                const DrawCommand& c = commands[i];
                if (!c.opaque || !Touches(area, c.area)) continue;
                SDL_Rect solid = Intersect(Inner(c.dst), area);
                if (c.hasClip) solid = Intersect(solid, c.clip);
                if (Area(solid) >= kMinCoverArea) covers.push_back({i, solid});
            }
        }
        SDL_Rect clip = area;
        auto setClip = [&](const SDL_Rect& want) {
            if (SDL_RectEquals(&want, &clip)) return;
            clip = want;
            SDL_RenderSetClipRect(renderer, &clip);
        };
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            if (!Touches(area, c.area)) continue;
            const SDL_Rect want = c.hasClip ? Intersect(area, c.clip) : area;
            parts.assign(1, Intersect(want, c.area));
            bool cut = false;
            for (const Cover& k : covers) {
                if (c.scaled || parts.empty()) break;
                if (k.index <= i) continue;
                next.clear();
                for (const SDL_Rect& p : parts) Subtract(p, k.solid, next);
                if (next.size() > kMaxParts) break;
                cut = cut || next.size() != parts.size() || !SDL_RectEquals(&next.front(), &parts.front());
                parts.swap(next);
            }
            if (!cut) {
                setClip(want);
                Run(renderer, c);
                continue;
            }
            for (const SDL_Rect& p : parts) {
                setClip(p);
                Run(renderer, c);
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return pixels;
}

}  // namespace engine::ui
