/*
 * Turns picture paths into SDL textures and remembers each stage in a map: path to file and size,
 * path and size to texture, and, for nine-slice pictures, the decoded pixels and the composed
 * result. Picture requests go through Resolve first, which looks for the file and checks its
 * header once per path. Failed pictures are stored like good ones, so later requests return the
 * stored failure without trying again. Returned entries live in the maps and end with Clear, or,
 * for sliced pictures, when that cache fills up. Clear keeps the resolved paths and sizes, so only
 * pixels and textures have to be made again.
 */
#include "engine/ui/TextureCache.h"

#include "engine/log/Log.h"
#include "engine/resources/MediaHeader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/DrawList.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <tuple>

namespace engine::ui {

namespace {

// A picture whose file is there but whose pixels the decoder cannot read.
void ReportUnreadable(const std::string& path, const std::string& file) {
    // The SDL error text is overwritten by later failures, so this must be called right after the
    // failed load.
    Log::Warning("Cannot read the picture " + path + " (" + file + "): " + IMG_GetError());
}

}  // namespace

// The resources are held by reference and must outlive the cache. The renderer may be null; then
// sizes are known but no texture is made.
TextureCache::TextureCache(const Resources& resources, SDL_Renderer* renderer) : resources_(resources), renderer_(renderer) {}

// The renderer must still exist here, since SDL_DestroyRenderer frees its textures itself and they
// would then be destroyed twice.
TextureCache::~TextureCache() { Clear(); }

void TextureCache::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

void TextureCache::Clear() {
    for (auto& [_, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    for (auto& [_, t] : discs_) SDL_DestroyTexture(t);
    for (auto& [_, e] : sliced_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    sliced_.clear();
    sliceSources_.clear();
    entries_.clear();
    discs_.clear();
}

// Returns the stored record for a path, filling it on first use. An empty file name in the record
// marks a picture that is missing, refused or undecodable. The reference stays valid while others
// are added, as std::map does not move its elements.
const TextureCache::Source& TextureCache::Resolve(const std::string& path) {
    const std::string key = Resources::Key(path);
    if (auto it = sources_.find(key); it != sources_.end()) return it->second;
    Source source;
    if (auto file = resources_.Find(path, {".png", ".svg", ".jpg"})) {
        source.file = file->string();
        const auto ext = Resources::Key(file->extension().string());
        source.vector = ext == ".svg";
        if (source.vector) {
            // SDL_image's SVG reader draws neither text nor <use> references
            std::ifstream in(*file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A plain text search that only warns; the picture is still loaded, without those
            // parts.
            if (text.find("<text") != std::string::npos || text.find("<use") != std::string::npos)
                Log::Warning("The picture " + path + " (" + source.file +
                             ") has <text> or <use>, which are not drawn: render it to PNG with rsvg-convert");
        }
        // The size the header gives is checked before anything is decoded.
        std::uintmax_t size = 0;
        const std::optional<std::string> head = media::ReadHead(*file, media::kPictureHeadBytes, size);
        const media::PictureHeader header = head ? media::ReadPictureHeader(*head) : media::PictureHeader{0, 0, "cannot be read"};
        if (!header.error.empty()) {
            Log::Warning("The picture " + path + " (" + source.file + ") is refused: " + header.error);
            // From here on the picture counts as missing, and storing the record keeps the warning
            // from being repeated.
            source.file.clear();
            return sources_.emplace(key, std::move(source)).first->second;
        }
        if (!source.vector && header.width > 0 && header.height > 0) {
            // A PNG or JPEG whose header gives its size is decoded when it is first drawn: a
            // picture only measured (a card laid out away from the view) costs no decoding.
            source.width = header.width;
            source.height = header.height;
            return sources_.emplace(key, std::move(source)).first->second;
        }
        // Reached by SVGs, which are rendered at their own size to learn it, and by other pictures
        // whose header gave no size.
        SDL_Surface* s = LoadSurface(source, 0, 0);
        if (s) {
            source.width = s->w;
            source.height = s->h;
            // A PNG or JPEG is only ever drawn at its own size: the pixels just read become its
            // texture, so a picture is decoded once.
            if (!source.vector && renderer_) entries_.emplace(std::make_tuple(key, 0, 0), MakeEntry(path, s, false));
            SDL_FreeSurface(s);
        } else {
            ReportUnreadable(path, source.file);
            source.file.clear();
        }
    } else {
        Log::Warning("No such picture: " + path);
    }
    return sources_.emplace(key, std::move(source)).first->second;
}

// Returns a new surface the caller must free, or null on failure. The size applies to SVGs only,
// with 0, 0 meaning their own size; other pictures ignore it.
SDL_Surface* TextureCache::LoadSurface(const Source& source, int width, int height) const {
    if (source.vector) {
        // Limits the rendering size, so the surface can be smaller than asked for; MakeEntry takes
        // the size from the surface.
        width = std::min(width, media::kMaxPictureSide);
        height = std::min(height, media::kMaxPictureSide);
        SDL_RWops* rw = SDL_RWFromFile(source.file.c_str(), "rb");
        if (!rw) return nullptr;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
        // IMG_LoadSizedSVG_RW does not close the stream, whether it succeeds or not.
        SDL_RWclose(rw);
        return s;
    }
    return IMG_Load(source.file.c_str());
}

// Measuring a PNG or JPEG normally reads just its header, while the first request for an SVG
// renders it.
std::pair<int, int> TextureCache::NativeSize(const std::string& path) {
    const Source& s = Resolve(path);
    return {s.width, s.height};
}

bool TextureCache::IsVector(const std::string& path) { return Resolve(path).vector; }

SDL_Texture* TextureCache::FromSurface(SDL_Surface* surface) const {
    if (!renderer_ || !surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) return nullptr;
    // SDL copies the blend mode of the surface, which differs between pictures with and without
    // alpha, so it is set to the same mode for all.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Only pictures big enough to hide others are looked at for transparent pixels.
    constexpr int kCoverArea = 128 * 128;
    // The limit is on area: 128 x 128 (16384) is examined, 200 x 80 (16000) is not.
    const bool big = surface->w * surface->h >= kCoverArea;
    const bool opaque = big && SurfaceOpaque(surface);
    TagTexture(t, opaque, big && !opaque ? SurfaceOpaqueRows(surface) : OpaqueRows{});
    return t;
}

const TextureEntry& TextureCache::Get(const std::string& path, int width, int height) {
    // Must come before the lookup below, because Resolve may itself add the entry being looked
    // for.
    const Source& source = Resolve(path);
    // Only an SVG with both sizes given keeps them. A PNG asked for at 300 x 200 and at its own
    // size shares one entry, and an SVG asked for at 300 x 0 is rendered at its own size.
    if (!source.vector || width <= 0 || height <= 0) width = height = 0;
    auto key = std::make_tuple(Resources::Key(path), width, height);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    TextureEntry e;
    e.vector = source.vector;
    if (!source.file.empty()) {
        // Without a renderer the entry stays like this: ok and with a size, but with a null
        // texture.
        e.ok = true;
        e.width = width ? width : source.width;
        e.height = height ? height : source.height;
        if (renderer_) {
            SDL_Surface* s = LoadSurface(source, width, height);
            if (!s && !source.vector) {
                ReportUnreadable(path, source.file);
                // The entry keeps the size from the header, so a picture that cannot be drawn
                // still measures the same.
                e.ok = false;
                return entries_.emplace(std::move(key), e).first->second;
            }
            TextureEntry made = MakeEntry(path, s, source.vector);
            if (s) {
                SDL_FreeSurface(s);
            } else {
                // Only an SVG can get here without a surface. MakeEntry has marked it as failed
                // with size 0, so the expected size is put back.
                made.width = e.width;
                made.height = e.height;
            }
            e = made;
        }
    }
    return entries_.emplace(std::move(key), e).first->second;
}

TextureEntry TextureCache::MakeEntry(const std::string& path, SDL_Surface* surface, bool vector) const {
    TextureEntry e;
    e.vector = vector;
    e.texture = FromSurface(surface);
    if (surface) {
        e.width = surface->w;
        e.height = surface->h;
    }
    e.ok = e.texture != nullptr;
    if (!e.ok) Log::Warning("Cannot make a texture of " + path + ": " + SDL_GetError());
    return e;
}

const TextureEntry& TextureCache::Sliced(const std::string& path, int sourceW, int sourceH, const std::array<int, 4>& sb, int w,
                                         int h, const std::array<int, 4>& b) {
    std::string key = Resources::Key(path);
    // Every number that affects the result is in the key, since a change to any one gives another
    // picture.
    for (int v : {sourceW, sourceH, w, h, sb[0], sb[1], sb[2], sb[3], b[0], b[1], b[2], b[3]}) key += "," + std::to_string(v);
    if (auto it = sliced_.find(key); it != sliced_.end()) return it->second;
    // A full cache is emptied as a whole. Entries and textures returned by earlier calls end here,
    // so callers must not keep them across calls.
    if (sliced_.size() >= kMaxSliced) {
        for (auto& [_, e] : sliced_) {
            if (e.texture) SDL_DestroyTexture(e.texture);
        }
        sliced_.clear();
        sliceSources_.clear();
    }
    TextureEntry e;
    const Source& source = Resolve(path);
    if (!source.file.empty() && renderer_ && w > 0 && h > 0) {
        // Other pictures are always read at their own size, so one decoded copy serves every
        // target size.
        SDL_Surface* src = SliceSource(source, source.vector ? sourceW : 0, source.vector ? sourceH : 0);
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (src && dst) {
            SDL_FillRect(dst, nullptr, 0);
            // Cut positions of the three columns and rows. A 60 px wide source with borders of 20
            // is cut at 0, 20, 40, 60; with target borders of 10 and a width of 200, the parts go
            // to 0, 10, 190, 200, so the middle 20 px stretch to 180.
            const int sx[4] = {0, sb[0], src->w - sb[2], src->w}, sy[4] = {0, sb[1], src->h - sb[3], src->h};
            const int dx[4] = {0, b[0], w - b[2], w}, dy[4] = {0, b[1], h - b[3], h};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    SDL_Rect from{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                    SDL_Rect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                    // A zero border, or borders that use up the whole side, leave empty parts,
                    // which are skipped.
                    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
                    if (from.w == to.w && from.h == to.h) {
                        // Blending is off so that the alpha values are copied as they are;
                        // otherwise soft edges would be mixed with the empty target.
                        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
                        SDL_BlitSurface(src, &from, dst, &to);
                    } else {
                        // This SDL function needs both surfaces in the same 32-bit format, which
                        // is why the source is converted to ARGB8888 and the target created in it.
                        SDL_SoftStretchLinear(src, &from, dst, &to);
                    }
                }
            }
            e.texture = FromSurface(dst);
            e.width = w;
            e.height = h;
            e.ok = e.texture != nullptr;
        }
        // The source is not freed here: sliceSources_ owns it.
        if (dst) SDL_FreeSurface(dst);
    }
    return sliced_.emplace(std::move(key), e).first->second;
}

SDL_Surface* TextureCache::SliceSource(const Source& source, int width, int height) {
    auto key = std::make_tuple(source.file, width, height);
    if (auto it = sliceSources_.find(key); it != sliceSources_.end()) return it->second.get();
    // Bubbles and cards are sliced at many sizes from the same few pictures: each is read once.
    SDL_Surface* loaded = LoadSurface(source, width, height);
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    // A null result is stored too, so an unreadable file is not read again for each size. The
    // returned pointer is valid until sliceSources_ is cleared.
    return sliceSources_.emplace(std::move(key), SurfacePtr(converted)).first->second.get();
}

SDL_Texture* TextureCache::Disc(int radius) {
    radius = std::max(radius, 1);
    if (auto it = discs_.find(radius); it != discs_.end()) return it->second;
    const int d = radius * 2;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < d; ++y) {
        for (int x = 0; x < d; ++x) {
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            // Coverage comes from the distance of the pixel's centre to the circle and fades over
            // one pixel. For radius 2, the corner pixel is 2.12 from the centre, giving 0.38 and
            // alpha 97; its neighbour at 1.58 gets 0.92 and alpha 234.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            const auto a = static_cast<std::uint32_t>(cover * 255.0f + 0.5f);
            // The pitch is in bytes, hence the division by 4. The colour stays white even at alpha
            // 0, so filtering brings no dark fringe into the edge.
            px[y * (s->pitch / 4) + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* t = FromSurface(s);
    SDL_FreeSurface(s);
    // Without a renderer this stores and returns null.
    discs_[radius] = t;
    return t;
}

}  // namespace engine::ui
