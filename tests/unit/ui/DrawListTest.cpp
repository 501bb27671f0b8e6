// The draw list's short cuts give the pixels of drawing every command in full: an opaque picture
// copied instead of blended and the opaque rows of another, areas not cleared under an opaque
// first command, commands off the screen dropped, and a frame drawn over the last one only where
// it changed.
#include "UiTestUtil.h"

#include "engine/ui/DrawList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace engine::ui;

constexpr int kW = 200, kH = 160;

// A picture with round-ish ends (transparent and half-transparent rows at the top and the
// bottom, opaque rows between, in two colours so a wrong row shows), or all opaque.
SDL_Texture* Bubble(SDL_Renderer* renderer, bool opaque = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const bool edge = !opaque && (y < 5 || y >= 35);
            const std::uint32_t alpha = edge ? (x < 10 ? 0u : 0x80u) : 0xffu;
            row[x] = alpha << 24 | ((y % 2 ? 0x2090e0u : 0xe04020u) + static_cast<std::uint32_t>(x));
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TagTexture(t, SurfaceOpaque(s), SurfaceOpaqueRows(s));
    SDL_FreeSurface(s);
    return t;
}

// The commands of a frame: a grey background, an opaque picture, the bubble at `at` (tinted) in
// a clip, a half-clear bar, and a picture wholly off the screen.
void Record(DrawList& list, SDL_Renderer* r, SDL_Texture* bubble, SDL_Texture* card, float atX, float atY) {
    list.Clear();
    list.SetWholePixels(true);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 200, 200, 205, 255);
    list.AddFill(r, SDL_FRect{0, 0, kW, kH}, nullptr);
    SDL_SetTextureAlphaMod(card, 255);
    list.AddCopy(r, card, nullptr, SDL_FRect{120, 90, 60, 40}, nullptr);
    SDL_SetTextureColorMod(bubble, 240, 250, 200);
    SDL_SetTextureAlphaMod(bubble, 255);
    const SDL_Rect clip{0, 20, kW, 120};
    list.AddCopy(r, bubble, nullptr, SDL_FRect{atX, atY, 60, 40}, &clip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 10, 20, 30, 100);
    list.AddFill(r, SDL_FRect{0, 100, kW, 30}, nullptr);
    list.AddCopy(r, card, nullptr, SDL_FRect{kW + 5, 10, 60, 40}, nullptr);
    list.DropCovered(kW, kH);
}

void ExpectSamePixels(const ui_test::Surface& a, const ui_test::Surface& b) {
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) differ += a.Pixel(x, y) != b.Pixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST(DrawList, AFrameDrawnFromTheListHasThePixelsOfDrawingItStraight) {
    ui_test::Surface listed(kW, kH), direct(kW, kH);
    SDL_Texture* bubble = Bubble(listed.renderer);
    SDL_Texture* card = Bubble(listed.renderer, true);
    DrawList list;
    Record(list, listed.renderer, bubble, card, 30.6f, 41.2f);
    EXPECT_EQ(TextureOpaqueRows(bubble).top, 5);
    EXPECT_EQ(TextureOpaqueRows(bubble).bottom, 35);
    // the bubble in three parts, the picture off the screen dropped
    ASSERT_EQ(list.commands().size(), 6u);
    EXPECT_EQ(list.commands()[1].blend, SDL_BLENDMODE_NONE) << "the opaque picture is copied";
    EXPECT_EQ(list.commands()[3].blend, SDL_BLENDMODE_NONE) << "so are the bubble's opaque rows";
    EXPECT_EQ(list.commands()[3].src.h, 30);
    EXPECT_EQ(list.commands()[2].blend, SDL_BLENDMODE_BLEND);
    DrawAreas(listed.renderer, list, {SDL_Rect{0, 0, kW, kH}}, SDL_Color{0, 0, 0, 255});
    // drawing leaves the pictures' own blend mode, so a later frame that fades one blends it
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(card, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    DrawList faded;
    faded.SetWholePixels(true);
    SDL_SetTextureAlphaMod(card, 128);
    faded.AddCopy(listed.renderer, card, nullptr, SDL_FRect{0, 0, 60, 40}, nullptr);
    ASSERT_EQ(faded.commands().size(), 1u);
    EXPECT_EQ(faded.commands()[0].blend, SDL_BLENDMODE_BLEND);
    EXPECT_FALSE(faded.commands()[0].opaque);

    // the same frame drawn straight with the renderer, every picture blended
    SDL_Texture* same = Bubble(direct.renderer);
    SDL_Texture* sameCard = Bubble(direct.renderer, true);
    SDL_Renderer* r = direct.renderer;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 200, 200, 205, 255);
    const SDL_FRect back{0, 0, kW, kH};
    SDL_RenderFillRectF(r, &back);
    const SDL_FRect cardAt{120, 90, 60, 40};
    SDL_RenderCopyF(r, sameCard, nullptr, &cardAt);
    const SDL_Rect clip{0, 20, kW, 120};
    SDL_RenderSetClipRect(r, &clip);
    SDL_SetTextureColorMod(same, 240, 250, 200);
    const SDL_FRect at{30, 41, 60, 40};
    SDL_RenderCopyF(r, same, nullptr, &at);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 10, 20, 30, 100);
    const SDL_FRect bar{0, 100, kW, 30};
    SDL_RenderFillRectF(r, &bar);
    ExpectSamePixels(listed, direct);
    for (SDL_Texture* t : {bubble, card, same, sameCard}) SDL_DestroyTexture(t);
}

TEST(DrawList, AFrameDrawnWhereItChangedIsTheFrameDrawnInFull) {
    ui_test::Surface kept(kW, kH), full(kW, kH);
    SDL_Texture* a = Bubble(kept.renderer);
    SDL_Texture* aCard = Bubble(kept.renderer, true);
    SDL_Texture* b = Bubble(full.renderer);
    SDL_Texture* bCard = Bubble(full.renderer, true);
    DrawList last, next, whole;
    Record(last, kept.renderer, a, aCard, 30, 41);
    DrawAreas(kept.renderer, last, {SDL_Rect{0, 0, kW, kH}}, SDL_Color{0, 0, 0, 255});
    // the bubble moves by steps, partly out of its clip and under the bar
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{30, 45.5f}, {31, 70}, {31, 95}, {120, 5}, {120, 5}}) {
        Record(next, kept.renderer, a, aCard, x, y);
        const auto areas = ChangedAreas(last, next, kW, kH);
        DrawAreas(kept.renderer, next, areas, SDL_Color{0, 0, 0, 255});
        std::swap(last, next);

        Record(whole, full.renderer, b, bCard, x, y);
        SDL_SetRenderDrawColor(full.renderer, 0, 0, 0, 255);
        SDL_RenderClear(full.renderer);
        DrawAreas(full.renderer, whole, {SDL_Rect{0, 0, kW, kH}}, SDL_Color{0, 0, 0, 255});
        SCOPED_TRACE(testing::Message() << "bubble at " << x << ", " << y);
        ExpectSamePixels(kept, full);
    }
    for (SDL_Texture* t : {a, aCard, b, bCard}) SDL_DestroyTexture(t);
}

TEST(DrawList, WhatALaterOpaqueCommandPaintsOverIsLeftOutWithTheSamePixels) {
    // under an opaque panel: the background, a bubble blended over it, a picture scaled (never
    // cut) and a bubble the panel hides wholly; drawn from the list, then straight
    ui_test::Surface listed(kW, kH), direct(kW, kH);
    auto frame = [](SDL_Renderer* r, SDL_Texture* bubble, DrawList* list) {
        auto fill = [&](SDL_BlendMode mode, SDL_Color c, const SDL_FRect& at) {
            SDL_SetRenderDrawBlendMode(r, mode);
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            if (list) {
                list->AddFill(r, at, nullptr);
            } else {
                SDL_RenderFillRectF(r, &at);
            }
        };
        auto copy = [&](const SDL_FRect& at) {
            if (list) {
                list->AddCopy(r, bubble, nullptr, at, nullptr);
            } else {
                SDL_RenderCopyF(r, bubble, nullptr, &at);
            }
        };
        fill(SDL_BLENDMODE_NONE, {200, 200, 205, 255}, {0, 0, kW, kH});
        copy({10, 30, 60, 40});
        copy({40, 60, 90, 70});
        copy({80, 50, 60, 40});
        fill(SDL_BLENDMODE_BLEND, {10, 20, 30, 255}, {50, 40, 120, 80});
        fill(SDL_BLENDMODE_BLEND, {250, 20, 30, 90}, {0, 100, kW, 30});
    };
    SDL_Texture* bubble = Bubble(listed.renderer);
    SDL_Texture* same = Bubble(direct.renderer);
    DrawList list;
    list.SetWholePixels(true);
    frame(listed.renderer, bubble, &list);
    DrawAreas(listed.renderer, list, {SDL_Rect{0, 0, kW, kH}}, SDL_Color{0, 0, 0, 255});
    SDL_SetRenderDrawColor(direct.renderer, 0, 0, 0, 255);
    SDL_RenderClear(direct.renderer);
    frame(direct.renderer, same, nullptr);
    ExpectSamePixels(listed, direct);
    SDL_DestroyTexture(bubble);
    SDL_DestroyTexture(same);
}

}  // namespace
