/*
 * Draws a sprite, or a solid rectangle, into its object's rectangle. Draw turns the canvas
 * rectangle into pixels, multiplies in the group's alpha, fetches a texture at a fitting size and
 * sets the colour, on the texture when there is a sprite and on the renderer otherwise. It then
 * hands over to one path: the effect materials first, then the solid shape, then the drawing for
 * the image's type. DrawPart relies on that colour being set already. The helpers work in pixels
 * with y growing downwards, while the canvas counts y upwards.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/UiSystem.h"

#include <array>
#include <cmath>

namespace engine::ui {

namespace {

// Draws the part (u0, v0)-(u1, v1) of a texture (fractions, v from the top) into dst, or a solid
// rectangle when there is no texture.
void DrawPart(DrawContext& ctx, SDL_Texture* tex, int tw, int th, const SDL_FRect& dst, float u0, float v0, float u1,
              float v1) {
    if (!ctx.Visible(dst)) return;
    if (!tex) {
        ctx.Fill(dst);
        return;
    }
    // The source is at least one texel wide and high: 0.001 of a 64-texel picture rounds to 0 and
    // becomes 1, so a thin part still has something to copy.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    ctx.Copy(tex, &src, dst);
}

// The rectangle a w x h picture takes when it covers dst keeping its aspect; `align` shares the
// overflow out (0.5: as much cut on both sides; 0 along y: nothing cut at the top).
SDL_FRect Covering(const SDL_FRect& dst, float w, float h, Vec2 align) {
    if (w <= 0 || h <= 0) return dst;
    // The larger ratio wins, so neither side falls short. A 200 x 100 picture over 100 x 100 gets
    // k = 1 and stays 200 wide; with align 0.5 it starts 50 pixels left of dst.
    const float k = std::max(dst.w / w, dst.h / h);
    return {dst.x + (dst.w - w * k) * align.x, dst.y + (dst.h - h * k) * align.y, w * k, h * k};
}

}  // namespace

Vec2 Image::NativeSize() const {
    if (sprite.empty()) return {0, 0};
    Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas || !canvas->system()) return {0, 0};
    auto [w, h] = canvas->system()->textures().NativeSize(sprite.path);
    // A pixelsPerUnit of zero or less counts as 1, which also keeps the division valid.
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
    return {w / ppu, h / ppu};
}

void Image::SetNativeSize() { SetSize(gameObject(), NativeSize()); }

void Image::DrawSolid(DrawContext& ctx, const SDL_FRect& area, const Color& c) {
    // On whole pixels, so the pieces of a rounded rectangle meet without seams at any scale.
    const float x0 = std::round(area.x), y0 = std::round(area.y);
    // The size comes from the rounded edges, not from a rounded width: x = 10.4 with w = 20.3 runs
    // from 10 to 31, where rounding the width alone would end at 30 and leave a gap to a neighbour
    // starting at 30.7.
    const SDL_FRect dst{x0, y0, std::round(area.x + area.w) - x0, std::round(area.y + area.h) - y0};
    SDL_SetRenderDrawColor(ctx.renderer, c.R8(), c.G8(), c.B8(), c.A8());
    // Half the shorter side is the limit, so a large radius gives round ends rather than
    // overlapping corners.
    const float r = std::min({cornerRadius * ctx.scale, dst.w * 0.5f, dst.h * 0.5f});
    // opaque fills need no blending (much faster in the software renderer)
    const bool opaque = c.A8() == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_NONE);
    // The destructor turns blending back on at whichever return is taken; without it later
    // translucent fills would be drawn opaque. The mode affects fills, not the corner copies,
    // which blend by their texture's own mode.
    struct RestoreBlend {
        SDL_Renderer* r;
        bool on;
        ~RestoreBlend() {
            if (on) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
    } restore{ctx.renderer, opaque};
    if (r < 1.0f) {
        ctx.Fill(dst);
        return;
    }
    const int ri = static_cast<int>(std::lround(r));
    SDL_Texture* disc = ctx.textures->Disc(ri);
    if (!disc) {
        ctx.Fill(dst);
        return;
    }
    SDL_SetTextureColorMod(disc, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(disc, c.A8());
    const float rf = static_cast<float>(ri);
    // the middle cross, then the four corners
    const SDL_FRect mid{dst.x + rf, dst.y, dst.w - 2 * rf, dst.h};
    // The side strips stop short of the corner squares and start where the middle ends. No pixel
    // is filled twice, which would show as a darker band with a translucent colour.
    const SDL_FRect left{dst.x, dst.y + rf, rf, dst.h - 2 * rf};
    const SDL_FRect right{dst.x + dst.w - rf, dst.y + rf, rf, dst.h - 2 * rf};
    ctx.Fill(mid);
    ctx.Fill(left);
    ctx.Fill(right);
    // The quarters of the disc, each ri pixels square, in the same order as the targets in d: top
    // left, top right, bottom left, bottom right.
    const SDL_Rect q[4] = {{0, 0, ri, ri}, {ri, 0, ri, ri}, {0, ri, ri, ri}, {ri, ri, ri, ri}};
    const SDL_FRect d[4] = {{dst.x, dst.y, rf, rf},
                            {dst.x + dst.w - rf, dst.y, rf, rf},
                            {dst.x, dst.y + dst.h - rf, rf, rf},
                            {dst.x + dst.w - rf, dst.y + dst.h - rf, rf, rf}};
    for (int i = 0; i < 4; ++i) ctx.Copy(disc, &q[i], d[i]);
}

void Image::DrawSliced(DrawContext& ctx, SDL_Texture* tex, int tw, int th, const SDL_FRect& dst) {
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
    // Borders go from picture pixels to canvas units to screen pixels: a border of 12 at 2 pixels
    // per unit and scale 1.5 becomes 9.
    float l = sprite.border.left / ppu * ctx.scale, r = sprite.border.right / ppu * ctx.scale;
    float t = sprite.border.top / ppu * ctx.scale, b = sprite.border.bottom / ppu * ctx.scale;
    // borders larger than the rectangle shrink together
    if (l + r > dst.w && l + r > 0) {
        // With l = r = 30 in a width of 40, k is 40 / 60 and both become 20, so the two sides meet
        // without crossing.
        const float k = dst.w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > dst.h && t + b > 0) {
        const float k = dst.h / (t + b);
        t *= k;
        b *= k;
    }
    // the border as fractions of the picture's own size (an SVG texture may be drawn at another)
    auto [nw, nh] = ctx.textures->NativeSize(sprite.path);
    const float fw = nw > 0 ? static_cast<float>(nw) : static_cast<float>(tw), fh = nh > 0 ? static_cast<float>(nh) : static_cast<float>(th);
    const float su[4] = {0, sprite.border.left / fw, 1 - sprite.border.right / fw, 1};
    const float sv[4] = {0, sprite.border.top / fh, 1 - sprite.border.bottom / fh, 1};
    // composed once per pixel size and drawn as one picture
    const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    const int w = static_cast<int>(std::lround(dst.x + dst.w)) - x0, h = static_cast<int>(std::lround(dst.y + dst.h)) - y0;
    // Border widths in texels of the texture passed in, ordered left, top, right, bottom; `to`
    // holds the same four in screen pixels.
    const std::array<int, 4> from{static_cast<int>(std::lround(su[1] * tw)), static_cast<int>(std::lround(sv[1] * th)),
                                  static_cast<int>(std::lround((1 - su[2]) * tw)), static_cast<int>(std::lround((1 - sv[2]) * th))};
    const std::array<int, 4> to{static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)), static_cast<int>(std::lround(r)),
                                static_cast<int>(std::lround(b))};
    const TextureEntry& composed = ctx.textures->Sliced(sprite.path, tw, th, from, w, h, to);
    if (composed.texture) {
        // Colour modulation belongs to a texture, and Draw set it on the source picture, not on
        // this composed one. Draw leaves the values in colorMod_ for this step.
        SDL_SetTextureColorMod(composed.texture, colorMod_[0], colorMod_[1], colorMod_[2]);
        SDL_SetTextureAlphaMod(composed.texture, colorMod_[3]);
        const SDL_FRect whole{float(x0), float(y0), float(w), float(h)};
        ctx.Copy(composed.texture, nullptr, whole);
        return;
    }
    // Without a composed picture the nine cells are drawn one by one: dx and dy are the cell edges
    // on screen, su and sv the matching edges in the picture.
    const float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + t, dst.y + dst.h - b, dst.y + dst.h};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const SDL_FRect cell{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // Borders that meet or cross in the picture leave no middle to stretch, so that cell
            // is left out.
            if (su[i + 1] <= su[i] || sv[j + 1] <= sv[j]) continue;
            DrawPart(ctx, tex, tw, th, cell, su[i], sv[j], su[i + 1], sv[j + 1]);
        }
    }
}

// Cuts the rectangle and the texture fractions by the same share, so the picture is uncovered
// rather than squeezed. With fillAmount 0.25, a width of 200 and fillOrigin 1, the part is 50
// wide, starts at 150 and shows u from 0.75 to 1.
SDL_FRect Image::FilledPart(const SDL_FRect& dst, float* uv) const {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    SDL_FRect part = dst;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (fillMethod == FillMethod::Horizontal) {
        part.w = dst.w * f;
        if (fillOrigin == 1) {
            part.x = dst.x + dst.w - part.w;
            u0 = 1 - f;
        } else {
            u1 = f;
        }
    } else {
        part.h = dst.h * f;
        if (fillOrigin == 1) {
            v1 = f;  // from the top
        } else {
            // Pixel y grows downwards, so filling from the bottom moves the part down: at 0.25 of
            // a height of 100 it starts 75 lower and takes v from 0.75.
            part.y = dst.y + dst.h - part.h;
            v0 = 1 - f;
        }
    }
    if (uv) {
        uv[0] = u0;
        uv[1] = v0;
        uv[2] = u1;
        uv[3] = v1;
    }
    return part;
}

void Image::DrawEffect(DrawContext& ctx, SDL_Texture* tex, int tw, int th, const SDL_FRect& dst, const Color& c) {
    // Reveals the part below the level (0..1 from the bottom) in whole-pixel columns and rows: a
    // solid part, then the soft edge row by row with falling alpha. Fade has one column; Wave
    // has columns 6 pixels wide whose level follows a sine wave moving with _Timer.
    const float level = std::clamp(GetFloat("_Level", 1), 0.0f, 1.0f);
    const float edges = std::max(0.0f, GetFloat("_Edges", 0.05f));
    const float timer = GetFloat("_Timer", 0);
    const int x0 = static_cast<int>(std::lround(dst.x)), x1 = static_cast<int>(std::lround(dst.x + dst.w));
    const int yTop = static_cast<int>(std::lround(dst.y)), yBottom = static_cast<int>(std::lround(dst.y + dst.h));
    const int height = yBottom - yTop;
    if (x1 <= x0 || height <= 0) return;
    const int step = material == Material::Wave ? 6 : x1 - x0;
    auto fill = [&](int ax, int ay, int aw, int ah, float alpha) {
        if (aw <= 0 || ah <= 0) return;
        // c already carries the group's alpha, so the edge's falloff multiplies it instead of
        // replacing it.
        const auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * c.A8() + 0.5f);
        if (a == 0) return;
        const SDL_FRect part{float(ax), float(ay), float(aw), float(ah)};
        if (tex) {
            SDL_SetTextureAlphaMod(tex, a);
            // The fractions follow from where the strip lies in dst, so neighbouring strips show
            // adjoining pieces of one picture.
            DrawPart(ctx, tex, tw, th, part, (ax - dst.x) / dst.w, (ay - dst.y) / dst.h, (ax + aw - dst.x) / dst.w,
                     (ay + ah - dst.y) / dst.h);
        } else {
            SDL_SetRenderDrawColor(ctx.renderer, c.R8(), c.G8(), c.B8(), a);
            ctx.Fill(part);
        }
    };
    for (int x = x0; x < x1; x += step) {
        const int w = std::min(step, x1 - x);
        float cut = level;
        // The level is sampled at the column's centre. One and a half waves span the width, each
        // swinging 0.03 of the height up and down; adding 1 to _Timer is a full cycle, so it can
        // run from 0 to 1 and wrap without a jump.
        if (material == Material::Wave) cut += 0.03f * std::sin(6.2831853f * (((x + w * 0.5f) - dst.x) / dst.w * 1.5f + timer));
        // The soft edge is taken out of the level: level 0.5 with edges 0.05 and a height of 200
        // gives 90 solid rows and 10 edge rows above them.
        const float solid = std::clamp(cut - edges, 0.0f, 1.0f);
        const int solidRows = static_cast<int>(std::lround(solid * height));
        fill(x, yBottom - solidRows, w, solidRows, 1);
        const int edgeRows = static_cast<int>(std::lround(std::min(edges, 1.0f - solid) * height));
        for (int r = 0; r < edgeRows; r += 2) {
            const int rows = std::min(2, edgeRows - r);
            // Alpha is taken at the middle of each pair of rows: 10 edge rows give 0.9, 0.7, 0.5,
            // 0.3 and 0.1.
            const float alpha = 1 - (r + rows * 0.5f) / std::max(1, edgeRows);
            fill(x, yBottom - solidRows - r - rows, w, rows, alpha);
        }
    }
}

void Image::Draw(DrawContext& ctx, const RectInfo& rect) {
    if (!ctx.renderer) return;
    SDL_FRect dst = ctx.ToPixels(rect.world);
    if (!ctx.Visible(dst)) return;
    Color c = drawColor();
    c.a *= ctx.groupAlpha;
    if (c.a <= 0.001f) return;

    SDL_Texture* tex = nullptr;
    int tw = 0, th = 0;
    if (!sprite.empty()) {
        const bool vector = ctx.textures->IsVector(sprite.path);
        const TextureEntry* e = nullptr;
        // A vector picture is requested at the size it will be drawn. For a covering picture that
        // is its full size with the overflow, since asking for the rectangle's size would stretch
        // too few pixels.
        if (vector && type != Type::Sliced) {
            SDL_FRect drawn = dst;
            if (cover && type == Type::Simple) {
                auto [nw, nh] = ctx.textures->NativeSize(sprite.path);
                drawn = Covering(dst, float(nw), float(nh), coverAlign);
            }
            e = &ctx.textures->Get(sprite.path, static_cast<int>(std::ceil(drawn.w)), static_cast<int>(std::ceil(drawn.h)));
        } else if (vector) {
            // a 9-slice picture drawn at the pixel size of its borders, so corners are copied 1:1
            auto [nw, nh] = ctx.textures->NativeSize(sprite.path);
            const float k = ctx.scale / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1);
            e = &ctx.textures->Get(sprite.path, std::max(1, static_cast<int>(std::lround(nw * k))),
                                   std::max(1, static_cast<int>(std::lround(nh * k))));
        } else {
            e = &ctx.textures->Get(sprite.path);
        }
        // A sprite that yields no texture draws nothing; it does not fall back to the solid
        // rectangle.
        if (!e->ok || !e->texture) return;
        tex = e->texture;
        tw = e->width;
        th = e->height;
        // SDL keeps these values on the texture until they are set again, so they are set for each
        // draw, even for plain white.
        SDL_SetTextureColorMod(tex, c.R8(), c.G8(), c.B8());
        SDL_SetTextureAlphaMod(tex, c.A8());
        colorMod_ = {c.R8(), c.G8(), c.B8(), c.A8()};
        if (preserveAspect && type == Type::Simple && tw > 0 && th > 0) {
            // The smaller ratio fits the whole picture: 200 x 100 into 100 x 100 gives 100 x 50,
            // moved down by 25.
            const float k = std::min(dst.w / tw, dst.h / th);
            const float w = tw * k, h = th * k;
            dst = {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
        }
    } else {
        SDL_SetRenderDrawColor(ctx.renderer, c.R8(), c.G8(), c.B8(), c.A8());
    }

    // The effect materials come before the type, so with them the whole picture spans dst, and
    // slicing, filling and covering do not apply.
    if (material != Material::Default) {
        DrawEffect(ctx, tex, tw, th, dst, c);
        return;
    }

    if (!tex) {
        // The rectangle is cut before the corners are rounded, so a partly filled bar keeps round
        // ends.
        if (type == Type::Filled) dst = FilledPart(dst, nullptr);
        DrawSolid(ctx, dst, c);
        return;
    }
    switch (type) {
        case Type::Simple:
            if (cover && tw > 0 && th > 0) {
                // the picture scaled to cover the rectangle, centred; only the part inside is drawn
                const SDL_FRect full = Covering(dst, float(tw), float(th), coverAlign);
                // The part of the picture inside dst: 200 x 100 covering 100 x 100, centred, shows
                // u from 0.25 to 0.75 and the whole height.
                DrawPart(ctx, tex, tw, th, dst, (dst.x - full.x) / full.w, (dst.y - full.y) / full.h, (dst.x + dst.w - full.x) / full.w,
                         (dst.y + dst.h - full.y) / full.h);
            } else {
                DrawPart(ctx, tex, tw, th, dst, 0, 0, 1, 1);
            }
            break;
        case Type::Sliced:
            if (sprite.border.empty()) {
                DrawPart(ctx, tex, tw, th, dst, 0, 0, 1, 1);
            } else {
                DrawSliced(ctx, tex, tw, th, dst);
            }
            break;
        case Type::Filled: {
            float uv[4] = {0, 0, 1, 1};
            const SDL_FRect part = FilledPart(dst, uv);
            // An empty part ends here, because DrawPart would widen its source to one texel.
            if (part.w <= 0 || part.h <= 0) return;
            DrawPart(ctx, tex, tw, th, part, uv[0], uv[1], uv[2], uv[3]);
            break;
        }
    }
}

}  // namespace engine::ui
