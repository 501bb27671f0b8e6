#pragma once
// Pictures as textures, cached by resource path and pixel size. A PNG is loaded once at its own
// size; an SVG is rendered at the size asked for (rounded up to whole pixels), so it stays crisp
// at any scale. Without a renderer (tests) only the picture sizes are known. A missing or broken
// picture is reported once, naming the resource path, and draws nothing.
#include "engine/ui/SdlTypes.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace engine {
class Resources;
}

namespace engine::ui {

struct TextureEntry {
    SDL_Texture* texture = nullptr;  // null without a renderer or when the picture failed
    int width = 0, height = 0;       // pixels
    bool vector = false;             // came from an SVG
    bool ok = false;
};

class TextureCache {
public:
    TextureCache(const Resources& resources, SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The picture at `path` ("UI/Gallery/Bubble", extension optional). For an SVG, `width` and
    // `height` (pixels, 0 = its own size) choose the rendering size.
    const TextureEntry& Get(const std::string& path, int width = 0, int height = 0);
    // The picture's own size in pixels (0 x 0 when missing).
    std::pair<int, int> NativeSize(const std::string& path);
    bool IsVector(const std::string& path);
    // A 9-slice picture composed at w x h pixels: the corners copied, the edges and the middle
    // stretched smoothly. `source` is the size the picture is read at (an SVG's rendering size, or
    // 0 x 0 for its own); borders are {left, top, right, bottom} in source and in target pixels.
    // Cached by all of these (at most kMaxSliced sizes; then the cache starts again).
    const TextureEntry& Sliced(const std::string& path, int sourceW, int sourceH, const std::array<int, 4>& sourceBorder, int w,
                               int h, const std::array<int, 4>& border);
    static constexpr std::size_t kMaxSliced = 256;
    // A white disc of radius `radius` pixels with soft edges: the corners of rounded rectangles.
    SDL_Texture* Disc(int radius);
    // Makes a texture from a surface (freed by the caller); null without a renderer.
    SDL_Texture* FromSurface(SDL_Surface* surface) const;
    std::size_t size() const { return entries_.size(); }
    void Clear();

private:
    struct Source {
        std::string file;  // the resolved file, empty when missing
        bool vector = false;
        int width = 0, height = 0;
    };
    const Source& Resolve(const std::string& path);
    SDL_Surface* LoadSurface(const Source& source, int width, int height) const;
    // The texture of a decoded surface (not freed here); a failure is reported, naming `path`.
    TextureEntry MakeEntry(const std::string& path, SDL_Surface* surface, bool vector) const;
    // The picture as 32-bit pixels at a rendering size, kept for slicing at other sizes; null
    // when it cannot be read.
    SDL_Surface* SliceSource(const Source& source, int width, int height);
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

    const Resources& resources_;
    SDL_Renderer* renderer_;
    std::map<std::string, Source> sources_;
    std::map<std::tuple<std::string, int, int>, TextureEntry> entries_;
    std::map<int, SDL_Texture*> discs_;
    std::map<std::string, TextureEntry> sliced_;
    std::map<std::tuple<std::string, int, int>, SurfacePtr> sliceSources_;
};

}  // namespace engine::ui
