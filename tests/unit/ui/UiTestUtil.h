#pragma once
// A headless UI for tests: an engine with the shipped resources, a UI system (without a renderer
// unless asked) and one canvas at the reference size, so one canvas unit is one pixel.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace ui_test {

inline std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora-ui-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

struct Surface {
    explicit Surface(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // ARGB of a pixel
    std::uint32_t Pixel(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

class Ui {
public:
    explicit Ui(int width = 1080, int height = 1920, bool draw = false, std::int32_t language = 10,
                std::filesystem::path resources = VELMORA_RESOURCES)
        : engine_({.resourceRoot = std::move(resources), .dataDir = TempDir("data"), .seed = 1, .headless = true}) {
        if (draw) surface_ = std::make_unique<Surface>(width, height);
        system_ = std::make_unique<engine::ui::UiSystem>(
            engine_.resources(), engine::ui::UiConfig{.renderer = surface_ ? surface_->renderer : nullptr, .language = language});
        system_->SetScreenSize(width, height);
        canvas_ = &system_->CreateCanvas(engine_.scene(), "Canvas");
        system_->Attach(engine_);
    }

    engine::Engine& engine() { return engine_; }
    engine::ui::UiSystem& system() { return *system_; }
    engine::ui::Canvas& canvas() { return *canvas_; }
    engine::Object& root() { return canvas_->gameObject(); }
    Surface* surface() { return surface_.get(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine_.RunFrame();
    }
    void Render() {
        SDL_SetRenderDrawColor(surface_->renderer, 0, 0, 0, 255);
        SDL_RenderClear(surface_->renderer);
        system_->LayoutStep(engine_.scene());
        system_->RenderStep(engine_.scene());
    }

    // A child with a rectangle at (x, y) from the parent's bottom-left corner, of size (w, h).
    engine::Object& Box(engine::Object& parent, const std::string& name, float x, float y, float w, float h) {
        engine::Object& o = parent.AddChild(name);
        o.rect().anchorMin = o.rect().anchorMax = {0, 0};
        o.rect().pivot = {0, 0};
        o.rect().anchoredPosition = {x, y};
        o.rect().sizeDelta = {w, h};
        return o;
    }
    engine::Object& Box(const std::string& name, float x, float y, float w, float h) { return Box(root(), name, x, y, w, h); }
    // A box with a raycast-target image.
    engine::Object& Target(engine::Object& parent, const std::string& name, float x, float y, float w, float h) {
        engine::Object& o = Box(parent, name, x, y, w, h);
        o.AddComponent<engine::ui::Image>();
        return o;
    }
    // Canvas point (y up) as a screen pixel.
    engine::Vec2 Px(float x, float y) const { return canvas_->CanvasToScreen({x, y}); }

private:
    engine::Engine engine_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<engine::ui::UiSystem> system_;
    engine::ui::Canvas* canvas_ = nullptr;
};

}  // namespace ui_test
