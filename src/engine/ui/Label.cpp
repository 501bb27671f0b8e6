/*
 * Lays out a label's text, renders it once into a texture and copies that texture frame after
 * frame. Update chooses the font size and fills main_, which Render, BlockOffset and the link
 * search then read, so it has to run before them. Layouts are kept in three slots: main_ for
 * drawing, free_ for the unwrapped width and probe_ for trial sizes and the preferred height. A
 * change of text raises version_, which makes the layouts and the texture out of date. Layouts are
 * measured in screen pixels, while the public measures are in canvas units.
 */
#include "engine/ui/Label.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/UiSystem.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine::ui {

namespace {

// The share of the spare room that goes to the left of the text; AlignY does the same for the room
// above it.
float AlignX(HorizontalAlign a) { return a == HorizontalAlign::Left ? 0.0f : a == HorizontalAlign::Center ? 0.5f : 1.0f; }
float AlignY(VerticalAlign a) { return a == VerticalAlign::Top ? 0.0f : a == VerticalAlign::Middle ? 0.5f : 1.0f; }

// Draws `src` over `dst` at (x, y), straight (not premultiplied) alpha, both ARGB8888.
void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst->h) continue;
        // Pitch counts bytes and may include padding, so rows are stepped in bytes before the cast
        // to pixels.
        const auto* s = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            const std::uint32_t sp = s[x];
            const std::uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            const std::uint32_t dp = d[dx];
            const std::uint32_t da = dp >> 24;
            // An opaque source hides what is below and an empty target adds nothing, so both cases
            // are plain copies.
            if (sa == 255 || da == 0) {
                d[dx] = sp;
                continue;
            }
            // Straight alpha needs the weighted sum divided by the resulting alpha. White at 128
            // over opaque black gives oa = 128 + 127 = 255 and a channel of 255 * 128 / 255 = 128.
            const std::uint32_t oa = sa + da * (255 - sa) / 255;
            auto mix = [&](int shift) {
                const std::uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * da * (255 - sa) / 255) / oa) & 0xFF;
            };
            d[dx] = (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

SDL_Color ToSdl(const Color& c, float alpha = 1) {
    return {c.R8(), c.G8(), c.B8(), static_cast<std::uint8_t>(std::clamp(c.a * alpha, 0.0f, 1.0f) * 255.0f + 0.5f)};
}

}  // namespace

Label::~Label() { ReleaseTexture(); }

void Label::ReleaseTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cleared so that a second call, from the destructor or the next Render, does not destroy the
    // texture twice.
    texture_ = nullptr;
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    rich_ = ParseRichText(text_, richText);
    // Layout pieces refer to styles, links and sprites by their index in rich_, so layouts made
    // from the former text must not be used with the new one.
    ++version_;
    SetLayoutDirty();
}

FontLibrary* Label::Fonts() const {
    Canvas* canvas = Canvas::Of(gameObject());
    return canvas && canvas->system() ? &canvas->system()->fonts() : nullptr;
}

float Label::Scale() const {
    Canvas* canvas = Canvas::Of(gameObject());
    return canvas ? canvas->scaleFactor() : 1.0f;
}

float Label::SizeFactor() const {
    // The nearest TextScale wins, starting with the label's own object; factors further up are not
    // multiplied in, and one of zero or less counts as 1.
    for (const Object* o = &gameObject(); o; o = o->parent()) {
        if (const auto* t = o->GetComponent<TextScale>()) return t->factor > 0 ? t->factor : 1.0f;
    }
    return 1.0f;
}

const TextLayoutResult& Label::LayoutFor(const Key& key, std::optional<TextLayoutResult>& slot, Key& slotKey) {
    // The version that belongs to a slot is found by the slot's address. Whatever is neither main_
    // nor free_ counts as probe_, so a new slot needs its own version here.
    long* slotVersion = &slot == &main_ ? &mainVersion_ : &slot == &free_ ? &freeVersion_ : &probeVersion_;
    // The key covers size, width, wrapping, spacing and weight; the version covers the text. Both
    // must match for the stored layout to be used.
    if (slot && slotKey == key && *slotVersion == version_) return *slot;
    FontLibrary* fonts = Fonts();
    if (!fonts) {
        slot = TextLayoutResult{};
    } else {
        TextLayoutParams p;
        p.pixelSize = key.pixelSize;
        p.maxWidth = key.maxWidth;
        p.wrap = key.wrap;
        p.lineSpacing = key.lineSpacing;
        p.bold = key.bold;
        slot = LayoutText(*fonts, rich_, p);
    }
    slotKey = key;
    *slotVersion = version_;
    // The reference points into the slot, so the next call with the same slot may replace what it
    // shows.
    return *slot;
}

// Tries a size in probe_, leaving main_ as it is. Half a pixel of tolerance keeps rounding from
// rejecting text that just fits.
bool Label::Fits(float size, float scale, Vec2 rectSize) {
    const Key k{std::max(1, static_cast<int>(std::lround(size * scale))), enableWordWrapping ? rectSize.x * scale : 0,
                enableWordWrapping, lineSpacing, bold};
    const TextLayoutResult& r = LayoutFor(k, probe_, probeKey_);
    // One line that does not wrap is measured by its width only: its box may be lower than the
    // font's line (a name on a card), and shrinking it for that would only make it smaller.
    const bool oneLine = !enableWordWrapping && r.lines.size() <= 1;
    return !r.overflowX && (oneLine || r.height <= rectSize.y * scale + 0.5f) && r.width <= rectSize.x * scale + 0.5f;
}

float Label::ChooseSize(float scale, Vec2 rectSize) {
    const float f = SizeFactor();
    // The limits round inwards, so the result stays between them: 10 to 30 with a factor of 1.25
    // is 12.5 to 37.5, searched as 13 to 37.
    int lo = static_cast<int>(std::ceil(fontSizeMin * f)), hi = static_cast<int>(std::floor(fontSizeMax * f));
    // No whole size lies between the limits, as with 12.2 and 12.8, so the exact minimum is used.
    if (hi < lo) return fontSizeMin * f;
    if (Fits(static_cast<float>(hi), scale, rectSize)) return static_cast<float>(hi);
    // the largest whole size in [min, max] that fits; the minimum when none does
    int best = lo;
    // Halving relies on smaller sizes fitting whenever a larger one does. From 10 to 20 with 14 as
    // the largest fit it tries 15, 12, 13 and 14, and best ends at 14.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (Fits(static_cast<float>(mid), scale, rectSize)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best);
}

void Label::Update(float scale, Vec2 rectSize) {
    usedSize_ = enableAutoSizing ? ChooseSize(scale, rectSize) : fontSize * SizeFactor();
    rectSizePx_ = rectSize * scale;
    // The pixel size is at least 1. Without wrapping the width in the key is 0, so resizing the
    // rectangle does not cause a new layout.
    const Key k{std::max(1, static_cast<int>(std::lround(usedSize_ * scale))), enableWordWrapping ? rectSize.x * scale : 0,
                enableWordWrapping, lineSpacing, bold};
    LayoutFor(k, main_, mainKey_);
}

void Label::ForceMeshUpdate() { Update(Scale(), RectSize(gameObject())); }

// Brings the layout up to date first. The pointer leads into main_, whose content changes with the
// next Update that needs another layout.
const TextLayoutResult* Label::layout() {
    ForceMeshUpdate();
    return &*main_;
}

float Label::preferredWidth() {
    const float scale = Scale();
    // With auto-sizing the largest size is measured, so the label asks for the room that lets it
    // avoid shrinking.
    const float size = (enableAutoSizing ? fontSizeMax : fontSize) * SizeFactor();
    const Key k{std::max(1, static_cast<int>(std::lround(size * scale))), 0, false, lineSpacing, bold};
    return LayoutFor(k, free_, freeKey_).width / scale;
}

float Label::preferredHeight() {
    const float scale = Scale();
    const float size = (enableAutoSizing ? fontSizeMax : fontSize) * SizeFactor();
    const Vec2 rectSize = RectSize(gameObject());
    const Key k{std::max(1, static_cast<int>(std::lround(size * scale))), enableWordWrapping ? rectSize.x * scale : 0,
                enableWordWrapping, lineSpacing, bold};
    // Shares probe_ with the trials of Fits. Each may push out the other's layout, which costs a
    // new one but cannot give a wrong result, as the key is compared.
    return LayoutFor(k, probe_, probeKey_).height / scale;
}

float Label::fontSizeUsed() {
    ForceMeshUpdate();
    return usedSize_;
}

int Label::lineCount() { return static_cast<int>(layout()->lines.size()); }

int Label::characterCount() { return static_cast<int>(rich_.chars.size()); }

int Label::LineFirstCharacterIndex(int line) {
    const auto* l = layout();
    if (line < 0 || line >= static_cast<int>(l->lines.size())) return -1;
    return l->lines[static_cast<std::size_t>(line)].firstCharacterIndex;
}

Vec2 Label::textBounds() {
    const auto* l = layout();
    const float scale = Scale();
    return {l->width / scale, l->height / scale};
}

Vec2 Label::BlockOffset(Vec2 rectSizePx) const {
    // The spare room times the alignment: text 120 wide centred in 200 starts at 40. Text that is
    // too wide gives a negative offset, -10 for 120 in 100, and so sticks out equally on both
    // sides.
    return {(rectSizePx.x - main_->width) * AlignX(horizontalAlign), (rectSizePx.y - main_->height) * AlignY(verticalAlign)};
}

int Label::FindLinkAt(Vec2 canvasPoint) {
    if (rich_.links.empty()) return -1;
    const RectInfo info = ComputeRect(gameObject());
    const float scale = Scale();
    // Refreshes main_ and rectSizePx_ together, as BlockOffset below combines the two.
    Update(scale, info.local.size());
    const Vec2 local = info.toCanvas.Inverse(canvasPoint);
    // pixels from the rectangle's top-left corner, then from the text block's
    const Vec2 off = BlockOffset(rectSizePx_);
    const float px = (local.x - info.local.x) * scale - off.x;
    // Canvas y points up and text runs down, so the distance is taken from the top edge: a point
    // at 40 under a top of 50 is 20 pixels down at scale 2, before the block's offset.
    const float py = (info.local.yMax() - local.y) * scale - off.y;
    for (const auto& line : main_->lines) {
        if (py < line.top || py > line.top + main_->lineHeight) continue;
        // Lines are aligned within the block just as Render and Draw place them; the three must
        // agree, or links would answer beside their text.
        const float lx = (main_->width - line.width) * AlignX(horizontalAlign);
        for (const auto& piece : line.pieces) {
            const int link = rich_.styles[static_cast<std::size_t>(piece.style)].link;
            if (link >= 0 && px >= lx + piece.x && px <= lx + piece.x + piece.width) return link;
        }
    }
    return -1;
}

void Label::Render(DrawContext& ctx) {
    ReleaseTexture();
    // Records what the texture is made from, so Draw can tell when it is stale. If the rendering
    // stops early texture_ stays null, and the next visible draw tries again.
    textureVersion_ = version_;
    textureKey_ = mainKey_;
    textureColor_ = drawColor();
    const TextLayoutResult& l = *main_;
    // The few extra pixels are repeated in Draw's target size; with different amounts there the
    // text would be stretched.
    const int w = static_cast<int>(std::ceil(l.width)) + 4, h = static_cast<int>(std::ceil(l.height)) + 2;
    if (l.lines.empty() || !ctx.renderer || !ctx.fonts) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, 0);
    const Color tinted = drawColor();
    // Alpha stays at 1 here and is applied when the texture is copied, so a fade needs no new
    // rendering. A colour set in the rich text replaces the label's colour and keeps its own
    // alpha.
    const Color base{tinted.r, tinted.g, tinted.b, 1};
    for (const auto& line : l.lines) {
        const float lx = (l.width - line.width) * AlignX(horizontalAlign);
        for (const auto& piece : line.pieces) {
            // Sprites are left for Draw, which places them over the finished text.
            if (piece.sprite >= 0 || piece.utf8.empty()) continue;
            bool onlySpace = piece.utf8.find_first_not_of(" \t") == std::string::npos;
            if (onlySpace) continue;
            TTF_Font* font = ctx.fonts->Font(piece.face, l.pixelSize, piece.bold);
            if (!font) continue;
            const RichStyle& st = rich_.styles[static_cast<std::size_t>(piece.style)];
            SDL_Surface* run = TTF_RenderUTF8_Blended(font, piece.utf8.c_str(), ToSdl(st.hasColor ? st.color : base));
            if (!run) continue;
            // CompositeOver reads its pixels as ARGB8888, so other formats are converted first. If
            // the conversion fails, the piece is left out.
            if (run->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* conv = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(run);
                run = conv;
                if (!run) continue;
            }
            const float k = ctx.fonts->BitmapScale(piece.face, l.pixelSize);
            int x = static_cast<int>(std::lround(lx + piece.x));
            int y = 0;
            if (k != 1) {
                const int sw = std::max(1, static_cast<int>(std::lround(run->w * k)));
                const int sh = std::max(1, static_cast<int>(std::lround(run->h * k)));
                SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
                // Exactly one surface survives as run: the scaled one, or the original when
                // scaling fails. The other is freed here.
                if (scaled && SDL_SoftStretchLinear(run, nullptr, scaled, nullptr) == 0) {
                    SDL_FreeSurface(run);
                    run = scaled;
                } else if (scaled) {
                    SDL_FreeSurface(scaled);
                }
                // Resized bitmap glyphs are centred in the line instead of being set on its
                // baseline.
                y = static_cast<int>(std::lround(line.top + (l.lineHeight - run->h) * 0.5f));
            } else {
                // Lowers a font with a smaller ascent so that the faces share a baseline: a line
                // ascent of 20 and a font ascent of 16 start the run 4 pixels down.
                y = static_cast<int>(std::lround(line.top + l.ascent - TTF_FontAscent(font)));
            }
            CompositeOver(run, surface, x, y);
            SDL_FreeSurface(run);
        }
    }
    texture_ = ctx.textures->FromSurface(surface);
    SDL_FreeSurface(surface);
}

void Label::Draw(DrawContext& ctx, const RectInfo& rect) {
    if (!ctx.renderer || text_.empty()) return;
    // Uses the scale of this drawing pass, so the glyphs are laid out at the size they get on
    // screen.
    Update(ctx.scale, rect.local.size());
    if (main_->lines.empty()) return;
    const Color c = drawColor();
    const float alpha = std::clamp(c.a * ctx.groupAlpha, 0.0f, 1.0f);
    if (alpha <= 0.001f) return;
    const SDL_FRect box = ctx.ToPixels(rect.world);
    // How much the object's own scaling enlarges the rectangle, 1.2 for 100 units shown as 120. It
    // stretches the finished texture and leaves the layout alone, so a scale animation does not
    // render the text again.
    const float kx = rect.local.width > 0 ? rect.world.width / rect.local.width : 1;
    const float ky = rect.local.height > 0 ? rect.world.height / rect.local.height : 1;
    const Vec2 off = BlockOffset(rectSizePx_);
    const int w = static_cast<int>(std::ceil(main_->width)) + 4, h = static_cast<int>(std::ceil(main_->height)) + 2;
    const SDL_FRect dst{box.x + std::round(off.x) * kx, box.y + std::round(off.y) * ky, w * kx, h * ky};
    if (!ctx.Visible(dst)) return;  // off screen or clipped away: not even rendered
    // Alpha is left out of the comparison because the copy below applies it; a new tint does need
    // a new rendering, as the colour is in the pixels.
    const bool stale = !texture_ || textureVersion_ != version_ || !(textureKey_ == mainKey_) || textureColor_.r != c.r ||
                       textureColor_.g != c.g || textureColor_.b != c.b;
    if (stale) Render(ctx);
    if (texture_) {
        SDL_SetTextureAlphaMod(texture_, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f));
        ctx.Copy(texture_, nullptr, dst);
    }
    // sprites are drawn as pictures over the text
    const TextLayoutResult& l = *main_;
    for (const auto& line : l.lines) {
        const float lx = (l.width - line.width) * AlignX(horizontalAlign);
        for (const auto& piece : line.pieces) {
            if (piece.sprite < 0) continue;
            const std::string path = spriteSet + "/" + rich_.sprites[static_cast<std::size_t>(piece.sprite)];
            const int size = static_cast<int>(std::lround(l.spriteSize));
            // Asked for at the layout's sprite size in whole pixels, before the object's own
            // scaling.
            const TextureEntry& e = ctx.textures->Get(path, size, size);
            if (!e.texture) continue;
            // The texture comes from the cache that images also draw from, and a tint set there
            // would remain on it. White lets the sprite show its own colours, while the alpha
            // still follows the label.
            SDL_SetTextureColorMod(e.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(e.texture, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f));
            // Centres the sprite in the height of its line.
            const float top = line.top + (l.lineHeight - l.spriteSize) * 0.5f;
            const SDL_FRect dst{box.x + (off.x + lx + piece.x) * kx, box.y + (off.y + top) * ky, l.spriteSize * kx, l.spriteSize * ky};
            if (ctx.Visible(dst)) ctx.Copy(e.texture, nullptr, dst);
        }
    }
}

}  // namespace engine::ui
