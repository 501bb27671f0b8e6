/*
 * Builds small trees of boxes, runs their layout and compares the resulting world rects with sums
 * done by hand. World y grows upwards and a rect's y is its bottom edge, so rows that come later
 * have smaller y values. Most cases call ForceLayout on the box under test to get the result at
 * once; the last one also lets a frame do the layout.
 */
#include "UiTestUtil.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::ui;

// The tolerance absorbs float rounding, as the expected values are whole units.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01);
    EXPECT_NEAR(r.y, y, 0.01);
    EXPECT_NEAR(r.width, w, 0.01);
    EXPECT_NEAR(r.height, h, 0.01);
}

TEST(Layout, VerticalPadsSpacesAndControlsChildSizes) {
    ui_test::Ui ui;
    auto& list = ui.Box("List", 0, 0, 400, 1000);
    auto& v = list.AddComponent<VerticalLayout>();
    // In the order left, right, top, bottom: children start at x 10 and are 400 - 10 - 20 = 370
    // wide.
    v.padding = {10, 20, 30, 40};
    v.spacing = 5;
    v.childControlWidth = true;
    v.childControlHeight = true;
    v.childForceExpandWidth = true;
    auto add = [&](const char* name, float h) -> engine::Object& {
        auto& o = list.AddChild(name);
        o.AddComponent<LayoutElement>().preferredHeight = h;
        return o;
    };
    auto& a = add("A", 100);
    auto& hidden = add("Hidden", 500);
    // An inactive child takes neither height nor spacing, and the same goes for the one that
    // ignores layout below; otherwise B would sit lower.
    hidden.SetActive(false);
    auto& b = add("B", 50);
    auto& floating = add("Floating", 70);
    floating.GetComponent<LayoutElement>()->ignoreLayout = true;
    ForceLayout(list);
    // top of the list is y = 1000; 30 of padding, A 100 tall, 5 of spacing, B 50 tall
    ExpectRect(WorldRect(a), 10, 870, 370, 100);
    // A's bottom edge is 1000 - 30 - 100 = 870, and B's is 870 - 5 - 50 = 815.
    ExpectRect(WorldRect(b), 10, 815, 370, 50);
    EXPECT_NEAR(list.GetComponent<VerticalLayout>()->sizes(1).preferred, 30 + 100 + 5 + 50 + 40, 0.01);
}

TEST(Layout, HorizontalSharesTheSurplusByFlexibleWidth) {
    ui_test::Ui ui;
    auto& row = ui.Box("Row", 0, 0, 1000, 100);
    auto& h = row.AddComponent<HorizontalLayout>();
    h.childControlWidth = h.childControlHeight = true;
    // The children name no height of their own, so this is what stretches them to the row's 100.
    h.childForceExpandHeight = true;
    h.spacing = 20;
    auto& fixed = row.AddChild("Fixed");
    fixed.AddComponent<LayoutElement>().preferredWidth = 200;
    auto& one = row.AddChild("One");
    one.AddComponent<LayoutElement>().flexibleWidth = 1;
    auto& three = row.AddChild("Three");
    three.AddComponent<LayoutElement>().flexibleWidth = 3;
    ForceLayout(row);
    // 1000 - 200 - 2 * 20 = 760 shared 1 : 3
    ExpectRect(WorldRect(fixed), 0, 0, 200, 100);
    // One gets 760 / 4 = 190 and starts at 200 + 20 = 220; Three gets 570 and starts at 220 + 190
    // + 20 = 430.
    ExpectRect(WorldRect(one), 220, 0, 190, 100);
    ExpectRect(WorldRect(three), 430, 0, 570, 100);
}

TEST(Layout, ChildAlignmentPlacesUncontrolledChildren) {
    ui_test::Ui ui;
    auto& row = ui.Box("Row", 0, 0, 1000, 100);
    auto& h = row.AddComponent<HorizontalLayout>();
    h.childAlignment = TextAnchor::MiddleRight;
    auto& a = ui.Box(row, "A", 0, 0, 100, 40);
    ForceLayout(row);
    // The child keeps its own size: right-aligned it starts at 1000 - 100 = 900, and centred in
    // height at (100 - 40) / 2 = 30.
    ExpectRect(WorldRect(a), 900, 30, 100, 40);
}

TEST(Layout, GridFillsRowsOfFixedColumns) {
    ui_test::Ui ui;
    auto& grid = ui.Box("Grid", 0, 0, 1000, 1000);
    auto& g = grid.AddComponent<GridLayout>();
    g.cellSize = {200, 100};
    g.spacing = {10, 20};
    g.padding = {5, 0, 15, 0};
    g.constraint = GridLayout::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<engine::Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&grid.AddChild("Cell"));
    ForceLayout(grid);
    // The first row's bottom edge is 1000 - 15 - 100 = 885. The third column starts at 5 + 2 *
    // (200 + 10) = 425, and the fourth cell opens a second row at 885 - 20 - 100 = 765.
    ExpectRect(WorldRect(*cells[0]), 5, 885, 200, 100);
    ExpectRect(WorldRect(*cells[2]), 425, 885, 200, 100);
    ExpectRect(WorldRect(*cells[3]), 5, 765, 200, 100);
    // Five cells in three columns make two rows, and the bottom padding is 0.
    EXPECT_NEAR(g.sizes(1).preferred, 15 + 100 + 20 + 100, 0.01);
}

TEST(Layout, ContentSizeFitterFollowsItsLabelAndItsChildren) {
    ui_test::Ui ui;
    // a bubble: a fitted box whose layout pads a label
    auto& bubble = ui.Box("Bubble", 0, 0, 10, 10);
    auto& h = bubble.AddComponent<HorizontalLayout>();
    h.padding = {40, 40, 20, 20};
    h.childControlWidth = h.childControlHeight = true;
    auto& fit = bubble.AddComponent<ContentSizeFitter>();
    fit.horizontalFit = fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& text = bubble.AddChild("Text");
    auto& label = text.AddComponent<Label>();
    label.fontSize = 40;
    label.SetText("Hello");
    ForceLayout(bubble);
    const engine::Vec2 size = RectSize(bubble);
    // The paddings add 40 + 40 to the width and 20 + 20 to the height of the label.
    EXPECT_NEAR(size.x, label.preferredWidth() + 80, 0.01);
    EXPECT_NEAR(size.y, label.preferredHeight() + 40, 0.01);
    // the label grows: ForceLayout sees it at once, without waiting for a frame
    label.SetText("Hello there, a longer text");
    ForceLayout(bubble);
    EXPECT_GT(RectSize(bubble).x, size.x + 100);

    // a fixed width with a fitted height wraps the text
    auto& box = ui.Box("Box", 0, 0, 300, 10);
    auto& boxFit = box.AddComponent<ContentSizeFitter>();
    boxFit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Here the label sits on the fitted box itself. Only the vertical fit is set, so the width
    // stays 300 and the height follows the wrapped lines.
    auto& wrapped = box.AddComponent<Label>();
    wrapped.fontSize = 40;
    wrapped.SetText("a text long enough to wrap onto several lines of this box");
    ui.Frame();  // the frame's layout
    EXPECT_GT(wrapped.lineCount(), 2);
    EXPECT_NEAR(RectSize(box).y, wrapped.preferredHeight(), 0.01);
    EXPECT_EQ(RectSize(box).x, 300);
}

}  // namespace
