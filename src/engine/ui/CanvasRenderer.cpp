#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

void DrawTree(Object& o, const RectInfo& info, DrawContext& ctx) {
    if (!o.activeSelf() || o.destroyed()) return;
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
                DrawTree(*c, ChildRect(c->rect(), info), ctx);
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
    DrawTree(canvas.gameObject(), info, ctx);
    if (part) ctx.PopClip();
}

}  // namespace engine::ui
