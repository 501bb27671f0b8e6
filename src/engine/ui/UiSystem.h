#pragma once
// The UI toolkit as one service: the texture cache, the fonts, the pointer and key input, the
// template factory and the sound backend, plus the three frame steps the engine runs for the UI
// (input, layout, render) over every canvas of the scene. Made once by the program (the game
// binary, a test, a benchmark) and handed to the canvases it creates; nothing reaches it through
// a global.
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/TextureCache.h"

#include "engine/ui/SdlTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Engine;
class Object;
class Resources;
class Scene;
}  // namespace engine

namespace engine::audio {
class AudioBackend;
}

namespace engine::ui {

class Canvas;
class DrawList;
class RecycledList;

struct UiConfig {
    SDL_Renderer* renderer = nullptr;    // null: no drawing (tests of layout and input)
    std::int32_t language = 10;          // system-language number: picks the CJK face (41: Traditional Chinese)
    audio::AudioBackend* audio = nullptr;  // handed to sound sources made from templates
};

class UiSystem {
public:
    UiSystem(const Resources& resources, UiConfig config);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    const Resources& resources() const { return resources_; }
    SDL_Renderer* renderer() const { return config_.renderer; }
    std::int32_t language() const { return config_.language; }
    audio::AudioBackend* audio() const { return config_.audio; }
    TextureCache& textures() { return textures_; }
    FontLibrary& fonts() { return fonts_; }
    EventSystem& events() { return events_; }
    TemplateFactory& templates() { return templates_; }

    // A new canvas object under `parent` (or the scene root), drawn with this system.
    Canvas& CreateCanvas(Scene& scene, const std::string& name, Object* parent = nullptr);

    // The drawing area in pixels and the window size in points (they differ on high-DPI screens);
    // every canvas follows it.
    void SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth = 0, int windowHeight = 0);
    Vec2 screenPixels() const { return screen_; }
    // The widest shape the canvases take, as width / height (0: any). A screen wider than that
    // (a desktop window) shows the canvases in a centred area of that shape, in whole pixels,
    // with the clear colour around it; the pointer is mapped into the area.
    void SetWidestAspect(float widthOverHeight) {
        widestAspect_ = widthOverHeight;
        PlaceArea();
    }
    Vec2 areaOrigin() const { return areaOrigin_; }
    Vec2 areaPixels() const { return areaSize_; }

    // Feeds one SDL event to the pointer and key input; true when the UI used it.
    bool HandleEvent(const SDL_Event& event);
    // The frame steps: pointer dispatch of the frame's input, layout of every canvas, drawing of
    // every canvas (onto the renderer's current target).
    void InputStep(Scene& scene);
    void LayoutStep(Scene& scene);
    // Drawing is recorded first (see DrawList.h). With `retained` the target still holds the
    // frame this system drew last, so only what changed since is drawn again, over the clear
    // colour; without it every canvas is drawn over what the target holds.
    void RenderStep(Scene& scene, bool retained = false);
    void SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) { clear_ = {r, g, b}; }
    // What the last RenderStep drew: pixels drawn (0 for an unchanged frame) and commands kept.
    struct RenderStats {
        std::int64_t pixels = 0;
        std::size_t commands = 0;
    };
    RenderStats lastRender() const { return stats_; }
    // Registers the three steps as the engine's input, layout and render hooks. `beforeInput`
    // runs first in the input hook (the program polls SDL there), `afterRender` after drawing.
    void Attach(Engine& engine, std::function<void()> beforeInput = {}, std::function<void()> afterRender = {});

    // Lists that make the rows near their view right before each layout step (RecycledList).
    void AddLayoutPreparer(RecycledList& list);
    void RemoveLayoutPreparer(RecycledList& list);

    // The canvases of the scene in drawing order.
    std::vector<Canvas*> Canvases(Scene& scene) const;
    // The canvases drawn by this system come and go through Canvas::SetSystem.
    void Adopt(Canvas& canvas);
    void Forget(Canvas& canvas);

private:
    const Resources& resources_;
    UiConfig config_;
    TextureCache textures_;
    FontLibrary fonts_;
    EventSystem events_;
    TemplateFactory templates_;
    Vec2 screen_{1080, 1920};
    Vec2 window_{1080, 1920};
    float widestAspect_ = 0;
    Vec2 areaOrigin_{0, 0};
    Vec2 areaSize_{1080, 1920};
    void PlaceArea();
    void FillOutsideArea();
    std::array<std::uint8_t, 3> clear_{0, 0, 0};
    std::unique_ptr<DrawList> last_, next_;  // the commands of the frame drawn last, and of this one
    bool haveLast_ = false;
    RenderStats stats_;
    std::vector<RecycledList*> preparers_;  // in the order they came
    std::vector<Canvas*> canvases_;  // every canvas whose system this is, in the order they came
};

}  // namespace engine::ui
