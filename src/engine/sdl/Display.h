#pragma once
// The display the frames are drawn on: a resizable window with an accelerated renderer, or, when
// headless, SDL's software renderer drawing into an off-screen surface (no video device needed).
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

struct DisplayConfig {
    bool headless = true;
    int width = 540;    // window or off-screen size in pixels
    int height = 960;
    std::string title = "Velmora";
};

class Display {
public:
    explicit Display(const DisplayConfig& config);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool headless() const { return headless_; }
    // Size of the drawing area in pixels (the window's drawable size, or the surface).
    int pixelWidth() const;
    int pixelHeight() const;

    void Clear(SDL_Color color);
    // Starts drawing a frame. The frame is drawn where it stays until the next one (the
    // off-screen surface, or in a window a texture copied to the window when presenting), so a
    // frame may draw only what changed: true when the last frame's pixels are still there.
    bool BeginFrame();
    // The kept frame is lost (the window's size or its renderer's textures changed).
    void Invalidate() { kept_ = false; }
    // Shows the frame. Headless, the frame stays in the surface.
    void Present();
    // Writes the current frame as PNG. Call before Present() in a window (the back buffer is
    // undefined after presenting). Returns false with the reason in `error`.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // in a window: the kept frame
    int frameW_ = 0, frameH_ = 0;
    bool kept_ = false;
};

}  // namespace engine
