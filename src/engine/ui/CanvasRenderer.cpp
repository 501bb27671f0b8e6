#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// Whether a rectangle with an area lies wholly outside the current clip. Under a rect mask an
// object's children are laid out inside it (the rows of a list, the parts of a card), so such an
// object and its subtree can be passed over before anything is laid out or recorded; an empty
// rectangle (a pivot for children placed around it) is never passed over.
bool OutsideClip(const DrawContext& ctx, const Rect& world) {
    if (ctx.clips.empty() || world.width <= 0 || world.height <= 0) return false;
    const SDL_FRect r = ctx.ToPixels(world);
    const SDL_Rect& c = ctx.clips.back();
    return r.x >= c.x + c.w || r.x + r.w <= c.x || r.y >= c.y + c.h || r.y + r.h <= c.y;
}

// `masked`: a rect mask above has set the clip.
void DrawTree(Object& o, const RectInfo& info, DrawContext& ctx, bool masked) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (masked && OutsideClip(ctx, info.world)) return;
    const float alphaBefore = ctx.groupAlpha;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) ctx.groupAlpha *= g->alpha;
    if (ctx.groupAlpha > 0.001f) {
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(o.component(i));
            if (g && g->isActiveAndEnabled()) g->Draw(ctx, info);
        }
        const bool mask = o.GetComponent<RectMask>() != nullptr;
        if (mask) ctx.PushClip(info.world);
        if (!mask || ctx.clips.back().w > 0) {
            for (std::size_t i = 0; i < o.childCount(); ++i) {
                Object* c = o.child(i);
                if (!c->activeSelf()) continue;
                DrawTree(*c, ChildRect(c->rect(), info), ctx, masked || mask);
            }
        }
        if (mask) ctx.PopClip();
    }
    ctx.groupAlpha = alphaBefore;
}

}  // namespace

void RenderCanvas(Canvas& canvas, DrawContext& ctx) {
    ctx.scale = canvas.scaleFactor();
    ctx.screenHeight = canvas.screenSize().y;
    ctx.origin = canvas.screenOrigin();
    ctx.groupAlpha = 1;
    RectInfo info;
    info.local = {0, 0, canvas.size().x, canvas.size().y};
    info.world = info.local;
    // a canvas in a part of the screen draws nothing outside it (a screen sliding in stays in the phone)
    const bool part = canvas.screenOrigin().x > 0 || canvas.screenOrigin().y > 0;
    if (part) ctx.PushClip(info.world);
    DrawTree(canvas.gameObject(), info, ctx, false);
    if (part) ctx.PopClip();
}

}  // namespace engine::ui
