#pragma once
// Pictures scaled once to the size they are drawn at. The software renderer scales a picture
// every time it is drawn at another size than its own (a background, a scene's picture filling
// the screen); a picture drawn at the same size from one frame to the next is scaled once into
// a texture of that size, by the renderer's own scaling, and copied from then on. The pixels are
// the same as the renderer's: it scales a copy as a whole before blending it, and a copy that
// its clip cuts (where the renderer scales only the part inside) is left to the renderer.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace engine::ui {

struct DrawCommand;

class ScaledCopies {
public:
    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The picture of the scaled copy `c` at its target size, or null: the first time it is seen
    // (a picture whose size changes every frame is not worth scaling twice), or when the clip
    // `clip` cuts a copy lying on the target of `targetW` x `targetH`.
    SDL_Texture* Get(SDL_Renderer* renderer, const DrawCommand& c, const SDL_Rect& clip, int targetW, int targetH);
    // Called once a frame: ages the pictures, dropping the oldest past the budget.
    void EndFrame();
    std::size_t size() const { return scaled_.size(); }
    void Clear();

    static constexpr std::int64_t kBudgetPixels = 4 * 1080 * 1920;  // a few screens' worth

private:
    using Key = std::tuple<std::uint64_t, int, int, int, int, int, int>;  // serial, source rect, size
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: seen once, not made yet
        std::uint64_t used = 0;          // the frame it was last asked for
    };
    SDL_Texture* Make(SDL_Renderer* renderer, const DrawCommand& c, int w, int h) const;
    std::map<Key, Entry> scaled_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::ui
