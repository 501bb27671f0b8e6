/*
 * Checks the geometry under the UI: how anchors, pivot, offset and size give a rectangle inside
 * the parent, how scale carries through nested objects, and how the canvas turns screen pixels
 * into its own units. The first test works on a bare transform and a table of cases; the others
 * build objects on a test canvas, and several set a value and compare what is stored or read back.
 * Apart from screen pixels, y points up.
 */
#include "UiTestUtil.h"

#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::ui::Rect;

namespace {

// Compares within a thousandth, since fractional anchors such as 0.1 and 0.9 are not exact as
// floats.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

struct Case {
    const char* what;
    // The position is the anchored position and the size is the size delta, which is added to the
    // span of the anchors. It is the full size only where both anchors coincide.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside a parent at (0, 0) of 1000 x 500
};

TEST(RectMath, AnchorsPivotsAndOffsets) {
    // For "stretch with insets" the anchors span 1000 x 500 and the size delta leaves 960 x 480.
    // The pivot point is the centre moved by the position, (500, 240); taking off half the size
    // gives the corner (20, 0).
    const Case cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"point anchor, bottom-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {510, 270, 100, 50}},
        {"point anchor, top-right pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}, {400, 200, 100, 50}},
        {"top-left corner anchor", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 420, 100, 50}},
        {"bottom-right corner anchor", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 50}, {895, 5, 100, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -20}, {20, 0, 960, 480}},
        {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 420, 1000, 80}},
        {"vertical stretch, pivot left", {0.25f, 0}, {0.25f, 1}, {0, 0.5f}, {0, 0}, {60, -100}, {250, 50, 60, 400}},
        {"partial stretch", {0.1f, 0.2f}, {0.9f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100, 800, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        const Rect r = engine::ui::LocalRect(rt, {0, 0, 1000, 500});
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST(RectMath, NestedObjectsScaleAroundThePivot) {
    ui_test::Ui ui;
    engine::Object& panel = ui.Box("Panel", 100, 200, 400, 300);
    panel.rect().pivot = {0.5f, 0.5f};
    // The anchored position places the pivot, so moving the pivot to the centre needs this new
    // position to keep the rectangle where it was.
    panel.rect().anchoredPosition = {300, 350};  // pivot point; rect (100, 200)-(500, 500)
    panel.rect().localScale = {2, 2};
    engine::Object& child = ui.Box(panel, "Child", 10, 20, 50, 40);
    // the panel doubles around its centre (300, 350): (-100, 50) to (700, 650)
    ExpectRect(engine::ui::WorldRect(panel), -100, 50, 800, 600);
    // the child's own rect (110, 220)-(160, 260) in the panel's space, doubled around (300, 350)
    ExpectRect(engine::ui::WorldRect(child), -80, 90, 100, 80);
    // The size is the object's own and leaves out the parent's scale, unlike the 100 x 80 of the
    // world rectangle.
    EXPECT_EQ(engine::ui::RectSize(child), (Vec2{50, 40}));
    const Vec2 world = engine::ui::GetWorldPosition(child);  // pivot (0, 0) of the child
    EXPECT_NEAR(world.x, -80, 1e-3);
    EXPECT_NEAR(world.y, 90, 1e-3);
    // The target is in world space, so the panel's doubling has to be undone: the child moves by
    // (40, -45) in the panel's units, and its size stays.
    engine::ui::SetWorldPosition(child, {0, 0});
    ExpectRect(engine::ui::WorldRect(child), 0, 0, 100, 80);
}

TEST(RectMath, LocalPositionIsThePivotFromTheParentsPivot) {
    ui_test::Ui ui;
    engine::Object& panel = ui.Box("Panel", 0, 0, 400, 400);  // pivot (0, 0)
    engine::Object& child = panel.AddChild("Child");
    child.rect().anchorMin = {1, 1};
    child.rect().anchorMax = {1, 1};
    child.rect().pivot = {0.5f, 0.5f};
    child.rect().anchoredPosition = {-50, -50};
    // The anchor is the panel's top-right corner (400, 400), so the child's pivot lies at (350,
    // 350) from the panel's pivot.
    EXPECT_EQ(engine::ui::GetLocalPosition(child), (Vec2{350, 350}));
    engine::ui::SetLocalPosition(child, {100, 0});
    // Setting works backwards from the same anchor: (100, 0) - (400, 400).
    EXPECT_EQ(child.rect().anchoredPosition, (Vec2{-300, -400}));
}

TEST(RectMath, SizeWithCurrentAnchors) {
    ui_test::Ui ui;
    engine::Object& panel = ui.Box("Panel", 0, 0, 600, 300);
    engine::Object& bar = panel.AddChild("Bar");
    bar.rect().anchorMin = {0, 0};
    bar.rect().anchorMax = {1, 0};
    // Axis 0 is the width, axis 1 the height.
    engine::ui::SetSizeWithCurrentAnchors(bar, 0, 500);
    engine::ui::SetSizeWithCurrentAnchors(bar, 1, 40);
    // The anchors already span 600 across, so a width of 500 is stored as -100. Vertically they
    // coincide, and the 40 is stored as it is.
    EXPECT_EQ(bar.rect().sizeDelta, (Vec2{-100, 40}));
    EXPECT_EQ(engine::ui::RectSize(bar), (Vec2{500, 40}));
}

TEST(CanvasScaler, BlendsWidthAndHeightMatch) {
    ui_test::Ui ui;
    engine::ui::Canvas& c = ui.canvas();
    struct Row {
        float w, h, match, scale;
    } rows[] = {
        {1080, 1920, 0, 1}, {540, 960, 0, 0.5f}, {540, 960, 1, 0.5f},  // the reference shape
        {1080, 1080, 0, 1}, {1080, 1080, 1, 0.5625f},                  // a square: width or height
        {1080, 1080, 0.7f, 0.668476f},                                 // 2^(0.7 * log2(1080/1920))
    };
    for (const auto& r : rows) {
        c.SetScreenSize({r.w, r.h});
        c.matchWidthOrHeight = r.match;
        // The scale blends the ratios to 1080 x 1920 in logarithms. A square of 1080 has the
        // ratios 1 and 0.5625, so match 0 gives the one and match 1 the other; at 540 x 960 both
        // are 0.5 and the match makes no difference.
        EXPECT_NEAR(c.scaleFactor(), r.scale, 1e-4) << r.w << "x" << r.h << " match " << r.match;
    }
    c.SetScreenSize({540, 960});
    c.matchWidthOrHeight = 0;
    EXPECT_EQ(c.size(), (Vec2{1080, 1920}));
    EXPECT_EQ(c.ScreenToCanvas({0, 0}), (Vec2{0, 1920}));  // pixels y down, canvas y up
    EXPECT_EQ(c.CanvasToScreen({1080, 0}), (Vec2{540, 960}));
    // screen fitting: below 1.6 the blend is 0.7, otherwise the template's stays
    EXPECT_EQ(engine::ui::Canvas::FittedMatch(1080, 1620, 0), 0.7f);
    EXPECT_EQ(engine::ui::Canvas::FittedMatch(1080, 1920, 0.2f), 0.2f);
    // Exactly 1.6 counts as not below the limit, so the given value stays.
    EXPECT_EQ(engine::ui::Canvas::FittedMatch(1000, 1600, 0), 0.0f);
}

}  // namespace
