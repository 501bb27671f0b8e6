#pragma once
// A frame's drawing as a list of renderer commands (texture copies and rectangle fills, each with
// its colour, blending and clip), recorded by the graphics instead of drawn at once. Keeping the
// last frame's list lets a frame draw only what it must:
//   - a command whose pixels a later opaque command covers entirely is dropped (a screen under
//     an opaque screen is not drawn);
//   - the lists of two frames are compared, and only the pixels that can differ are drawn again;
//     a frame in which nothing changed draws nothing and the last image stays.
// What reaches the screen is the same, pixel for pixel, as drawing every command of the frame
// onto a cleared screen, provided the target keeps its pixels between frames.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::ui {

struct DrawCommand {
    enum class Kind : std::uint8_t { Copy, Fill };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool hasSrc = false;
    bool hasClip = false;
    bool scaled = false;   // a copy whose source and target sizes differ
    bool opaque = false;   // covers every pixel of `area` with full alpha
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  // fill colour, or the texture's colour and alpha mod
    SDL_Texture* texture = nullptr;  // only for drawing: compared by `serial`
    std::uint64_t serial = 0;        // the texture's serial (textures are never changed after they are made)
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_Rect clip{};
    SDL_Rect area{};       // the pixels it may touch: target rectangle within the clip
};

bool SameDrawing(const DrawCommand& a, const DrawCommand& b);

// Rows [top, bottom) of a picture.
struct OpaqueRows {
    int top = 0, bottom = 0;
};
// Texture bookkeeping for the list: every texture the toolkit makes carries a serial number,
// whether all its pixels are opaque, and the longest band of rows whose pixels all are (in its
// user data). A texture's blend mode stays as its maker set it (drawing sets it back).
void TagTexture(SDL_Texture* texture, bool opaque, OpaqueRows band = {});
std::uint64_t TextureSerial(SDL_Texture* texture);
bool TextureOpaque(SDL_Texture* texture);
OpaqueRows TextureOpaqueRows(SDL_Texture* texture);
// Whether every pixel of the surface has full alpha (surfaces without alpha are opaque).
bool SurfaceOpaque(SDL_Surface* surface);
// The longest band of rows of a 32-bit surface with alpha whose pixels all have full alpha.
OpaqueRows SurfaceOpaqueRows(SDL_Surface* surface);

class DrawList {
public:
    // Recording, in drawing order. The current colour, blend mode and texture mods are read from
    // the renderer and the texture, as the graphics set them just before.
    void AddCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const SDL_Rect* clip);
    void AddFill(SDL_Renderer* renderer, const SDL_FRect& dst, const SDL_Rect* clip);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // The software renderer draws at whole pixels, truncating positions and sizes: commands are
    // kept as it will draw them, so that a move by a fraction of a pixel is no change.
    void SetWholePixels(bool whole) { wholePixels_ = whole; }
    bool wholePixels() const { return wholePixels_; }
    void Clear() { commands_.clear(); }
    // Drops every command that a later opaque command covers entirely.
    void DropCovered(int screenWidth, int screenHeight);

private:
    void Push(DrawCommand c, const SDL_Rect* clip);
    static constexpr int kMinOpaqueRows = 8;  // fewer are not worth a command of their own
    std::vector<DrawCommand> commands_;
    bool wholePixels_ = false;
};

// The screen areas where `next` may draw other pixels than `last` did, merged into a few
// rectangles. Scaled copies are never cut by an area's edge (a cut scaled copy may pick other
// source pixels), so an area grows to hold each scaled copy it touches.
std::vector<SDL_Rect> ChangedAreas(const DrawList& last, const DrawList& next, int screenWidth, int screenHeight);

// Draws the commands of `list` that touch `areas`, clipped to them, over the clear colour (or
// over what is there, without `clearFirst`); on a list at whole pixels, a command is drawn only
// where no later opaque command paints over it. Returns the number of pixels of the areas.
std::int64_t DrawAreas(SDL_Renderer* renderer, const DrawList& list, const std::vector<SDL_Rect>& areas, SDL_Color clear,
                       bool clearFirst = true);

}  // namespace engine::ui
