/*
 * Runs the UI of a scene in three steps per frame: pointer input goes to the canvases, layout
 * settles their sizes, and drawing is recorded into a command list and then put on the renderer.
 * The steps ask Canvases for the scene's live top-level canvases, which also hands them the
 * current area, so a size set through SetScreenSize or SetWidestAspect reaches them at the next
 * step. Rendering keeps two command lists and swaps them, so that a retained frame can be compared
 * with the one before.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycledList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

UiSystem::UiSystem(const Resources& resources, UiConfig config)
    : resources_(resources),
      config_(config),
      textures_(resources, config.renderer),
      fonts_(resources, config.language),
      templates_(resources, this),
      last_(std::make_unique<DrawList>()),
      next_(std::make_unique<DrawList>()) {}

// SetSystem leads back to Forget, which erases from canvases_, so the loop walks a copy; walking
// the member itself would break its iterators.
UiSystem::~UiSystem() {
    // canvases that outlive the system stop naming it
    for (Canvas* c : std::vector<Canvas*>(canvases_)) c->SetSystem(nullptr);
    for (RecycledList* list : preparers_) list->ForgetSystem();
}

void UiSystem::Adopt(Canvas& canvas) { canvases_.push_back(&canvas); }

void UiSystem::Forget(Canvas& canvas) { std::erase(canvases_, &canvas); }

namespace {

// The place of an object in a walk of the tree: its sibling indices from the top down, the scene's
// own root before the persistent one.
std::vector<std::size_t> TreePlace(const Object& object, Scene& scene) {
    std::vector<std::size_t> place;
    const Object* o = &object;
    for (; o->parent(); o = o->parent()) place.push_back(o->GetSiblingIndex());
    // Pushed last and so first after the reversal. The third child of the scene root's first child
    // gives {0, 0, 2}, and the same spot under the persistent root gives {1, 0, 2}.
    place.push_back(o == &scene.root() ? 0 : 1);
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Canvas& UiSystem::CreateCanvas(Scene& scene, const std::string& name, Object* parent) {
    Object& o = scene.CreateObject(name, parent);
    auto& canvas = o.AddComponent<Canvas>(this);
    canvas.SetScreenArea(areaOrigin_, areaSize_);
    return canvas;
}

void UiSystem::SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    screen_ = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    window_ = {static_cast<float>(windowWidth > 0 ? windowWidth : pixelWidth), static_cast<float>(windowHeight > 0 ? windowHeight : pixelHeight)};
    PlaceArea();
}

// A screen of 1920 by 1080 with a widest aspect of 0.5625 gives a width of 607.5, rounded to 608,
// and an origin at (1920 - 608) / 2 = 656. An aspect of 0, or a screen already narrow enough,
// keeps the whole screen.
void UiSystem::PlaceArea() {
    areaOrigin_ = {0, 0};
    areaSize_ = screen_;
    if (widestAspect_ <= 0 || screen_.y <= 0 || screen_.x <= screen_.y * widestAspect_) return;
    const float width = std::max(1.0f, std::round(screen_.y * widestAspect_));
    areaSize_ = {width, screen_.y};
    areaOrigin_ = {std::floor((screen_.x - width) * 0.5f), 0};
}

void UiSystem::FillOutsideArea() {
    if (areaOrigin_.x <= 0) return;
    SDL_SetRenderDrawColor(config_.renderer, clear_[0], clear_[1], clear_[2], 255);
    const SDL_FRect left{0, 0, areaOrigin_.x, screen_.y};
    const SDL_FRect right{areaOrigin_.x + areaSize_.x, 0, screen_.x - areaOrigin_.x - areaSize_.x, screen_.y};
    SDL_RenderFillRectF(config_.renderer, &left);
    SDL_RenderFillRectF(config_.renderer, &right);
}

std::vector<Canvas*> UiSystem::Canvases(Scene& scene) const {
    // The system's own list, not a walk of the scene: the live canvases active in this scene, in
    // tree order.
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> placed;
    for (Canvas* c : canvases_) {
        const Object& o = c->gameObject();
        if (c->destroyed() || &o.scene() != &scene || !o.activeInHierarchy()) continue;
        // nested canvases are drawn by their parent canvas's walk: keep only the top ones
        if (o.parent() && Canvas::Of(*o.parent())) continue;
        placed.emplace_back(TreePlace(o, scene), c);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    out.reserve(placed.size());
    for (auto& [_, c] : placed) out.push_back(c);
    // The sort has to be stable: canvases with equal sortingOrder keep the tree order made above.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : out) c->SetScreenArea(areaOrigin_, areaSize_);
    return out;
}

bool UiSystem::HandleEvent(const SDL_Event& event) {
    // Factor from window points to pixels: 1080 pixels over a 540 point window gives 2. A window
    // side of 0 gives 1 instead of a division by zero.
    const Vec2 k{window_.x > 0 ? screen_.x / window_.x : 1, window_.y > 0 ? screen_.y / window_.y : 1};
    return events_.HandleSdlEvent(event, k, screen_);
}

void UiSystem::InputStep(Scene& scene) { events_.Process(Canvases(scene)); }

void UiSystem::AddLayoutPreparer(RecycledList& list) {
    if (std::find(preparers_.begin(), preparers_.end(), &list) == preparers_.end()) preparers_.push_back(&list);
}

void UiSystem::RemoveLayoutPreparer(RecycledList& list) { std::erase(preparers_, &list); }

void UiSystem::LayoutStep(Scene& scene) {
    // Rows are made before the canvases are laid out, so they get their places in the same frame.
    for (RecycledList* list : preparers_) list->Refresh();
    for (Canvas* c : Canvases(scene)) {
        if (c->TakeSizeChange()) c->gameObject().SetLayoutDirty();
        LayoutChanged(c->gameObject());
    }
}

void UiSystem::RenderStep(Scene& scene, bool retained) {
    if (!config_.renderer) return;
    DrawContext ctx;
    ctx.renderer = config_.renderer;
    ctx.textures = &textures_;
    ctx.fonts = &fonts_;
    ctx.list = next_.get();
    next_->Clear();
    SDL_RendererInfo info{};
    next_->SetWholePixels(SDL_GetRendererInfo(config_.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    for (Canvas* c : Canvases(scene)) RenderCanvas(*c, ctx);
    const int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
    next_->DropCovered(w, h);
    std::vector<SDL_Rect> areas;
    if (retained && haveLast_) {
        areas = ChangedAreas(*last_, *next_, w, h);
    } else {
        areas = {SDL_Rect{0, 0, w, h}};
    }
    if (retained) {
        stats_.pixels = DrawAreas(config_.renderer, *next_, areas, SDL_Color{clear_[0], clear_[1], clear_[2], 255});
    } else {
        // over what the target holds: every command, unclipped by areas
        stats_.pixels = std::int64_t(w) * h;
        FillOutsideArea();
        DrawAreas(config_.renderer, *next_, areas, SDL_Color{0, 0, 0, 0}, /*clearFirst=*/false);
    }
    stats_.commands = next_->commands().size();
    // The list just drawn becomes the base for the next comparison, and the older one is cleared
    // and refilled by the next call.
    std::swap(last_, next_);
    // A frame drawn without retained went over contents this system does not know, so the next
    // retained frame draws the whole screen again.
    haveLast_ = retained;
}

// The hooks keep this system and the engine by address, so both must live as long as the hooks can
// run. The scene is asked for at each call, so a changed scene is picked up, and rendering runs
// with retained left at false.
void UiSystem::Attach(Engine& engine, std::function<void()> beforeInput, std::function<void()> afterRender) {
    engine.AddInputHook([this, &engine, before = std::move(beforeInput)] {
        if (before) before();
        InputStep(engine.scene());
    });
    engine.AddLayoutHook([this, &engine] { LayoutStep(engine.scene()); });
    engine.AddRenderHook([this, &engine, after = std::move(afterRender)] {
        RenderStep(engine.scene());
        if (after) after();
    });
}

}  // namespace engine::ui
