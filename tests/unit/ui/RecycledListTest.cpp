// The recycled list: rows only near the view, each exactly where a list of every row puts it,
// rows reused from the pools, items coming into view announced, and play-script paths counting
// rows by item.
#include "UiTestUtil.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PlayScript.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::ui::RecycledList;

constexpr float kTop = 40, kBottom = 80, kSpacing = 2.3f;

// Heights with fractions, so the sums round as long lists do.
float ItemHeight(std::size_t i) { return 50 + static_cast<float>((i * 37) % 100) * 1.37f; }

// A 1000 x 1000 scroll view whose content (a vertical layout that fits its height) lists `n`
// items of two kinds, rows named "Even" and "Odd".
class RecycledListTest : public ::testing::Test {
protected:
    explicit RecycledListTest(std::size_t n = 1000) {
        view = &ui.Box("View", 0, 0, 1000, 1000);
        content = &view->AddChild("Content");
        content->rect().anchorMin = {0, 1};
        content->rect().anchorMax = {1, 1};
        content->rect().pivot = {0.5f, 1};
        content->rect().sizeDelta = {0, 1000};
        auto& layout = content->AddComponent<engine::ui::VerticalLayout>();
        layout.padding = {0, 0, kTop, kBottom};
        layout.spacing = kSpacing;
        content->AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        scroll = &view->AddComponent<engine::ui::ScrollRect>();
        scroll->content = content;
        scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
        list = &content->AddComponent<RecycledList>();
        RecycledList::Delegate d;
        d.make = [this](int kind, engine::Object& parent) {
            ++made;
            engine::Object& row = parent.AddChild(kind == 0 ? "Even" : "Odd");
            row.rect().anchorMin = row.rect().anchorMax = {0, 1};
            row.rect().pivot = {0, 1};
            return &row;
        };
        d.bind = [this](engine::Object& row, std::size_t index) {
            ++binds;
            row.rect().sizeDelta = {1000, heights[index]};
        };
        d.shown = [this](std::size_t index) { shown.push_back(index); };
        list->Setup(&ui.system(), *scroll, {"Even", "Odd"}, std::move(d));
        for (std::size_t i = 0; i < n; ++i) Add(i, ItemHeight(i));
        ui.Frame();
    }
    void Add(std::size_t at, float h) {
        heights.insert(heights.begin() + static_cast<std::ptrdiff_t>(at), h);
        list->Insert(at, static_cast<int>(heights.size() % 2));
    }
    // Where a vertical layout of a row for every item puts item i's top: its own sums, in order.
    float Expected(std::size_t i) const {
        float pos = kTop;
        for (std::size_t k = 0; k < i; ++k) pos += heights[k] + kSpacing;
        return pos;
    }
    void ScrollTo(float scrolledDown) {
        content->rect().anchoredPosition.y = scrolledDown;
        ui.Frame();
    }
    // Every row made is where the full list puts it, and near the view.
    void CheckRows(float scrolledDown) {
        const auto rows = list->Rows();
        ASSERT_FALSE(rows.empty());
        for (const auto& [index, row] : rows) {
            EXPECT_EQ(-row->rect().anchoredPosition.y, Expected(index)) << "item " << index;
            const float top = Expected(index), bottom = top + heights[index];
            EXPECT_TRUE(bottom >= scrolledDown - 1000 && top <= scrolledDown + 2000) << "item " << index << " is far from the view";
        }
        // and every item that meets the view has its row
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const float top = Expected(i), bottom = top + heights[i];
            if (bottom > scrolledDown && top < scrolledDown + 1000) EXPECT_NE(list->RowOf(i), nullptr) << "item " << i << " is in view";
        }
    }

    ui_test::Ui ui;
    engine::Object* view = nullptr;
    engine::Object* content = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    RecycledList* list = nullptr;
    std::vector<float> heights;
    std::vector<std::size_t> shown;
    int made = 0, binds = 0;
};

TEST_F(RecycledListTest, RowsAreMadeNearTheViewOnlyEachWhereTheWholeListPutsIt) {
    const float whole = kTop + kBottom + (Expected(heights.size()) - kTop) - kSpacing;
    EXPECT_NEAR(engine::ui::RectSize(*content).y, whole, 0.05f) << "the content keeps the whole list's height";
    for (float at : {0.0f, 333.3f, 20000.0f, 55555.5f, 20000.0f, 1000.0f}) {
        ScrollTo(at);
        CheckRows(at);
    }
    const int madeAfterOneTrip = made;
    EXPECT_LT(madeAfterOneTrip, 120) << "rows are reused, not made for each of the 1000 items";
    for (float at = 0; at < 80000; at += 777) ScrollTo(at);
    EXPECT_LE(made, madeAfterOneTrip + 10) << "scrolling the whole list makes no more rows";
}

TEST_F(RecycledListTest, AnItemComingIntoViewIsAnnouncedEachTime) {
    std::set<std::size_t> first(shown.begin(), shown.end());
    EXPECT_TRUE(first.count(0) && !first.count(40)) << "the items of the view at the top";
    shown.clear();
    ScrollTo(3000);
    ASSERT_FALSE(shown.empty());
    for (std::size_t i : shown) EXPECT_GT(Expected(i) + heights[i], 3000);
    shown.clear();
    ScrollTo(3000);
    EXPECT_TRUE(shown.empty()) << "no news while nothing moves";
    ScrollTo(0);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 0u), shown.end()) << "back in view";
}

TEST_F(RecycledListTest, ItemsAddedAboveAndDrawnAgainMoveTheRowsBelow) {
    ScrollTo(500);
    for (std::size_t k = 0; k < 30; ++k) Add(k, 61.7f);
    EXPECT_EQ(list->size(), 1030u);
    ScrollTo(500);
    CheckRows(500);
    heights[31] = 300;
    list->Redraw(31);
    EXPECT_EQ(list->height(31), 300);
    ui.Frame();
    CheckRows(500);
    EXPECT_EQ(list->Offset(32), Expected(32));
}

TEST_F(RecycledListTest, APlayScriptCountsRowsByItem) {
    ScrollTo(20000);
    const auto rows = list->Rows();
    const auto [index, row] = rows[rows.size() / 2];
    const std::string name = index % 2 ? "Even" : "Odd";  // kinds by the count at adding: 1, 0, 1, ...
    EXPECT_EQ(engine::ui::FindByScriptPath(ui.root(), "View/Content/" + name + "[" + std::to_string(index / 2) + "]"), row);
    EXPECT_EQ(engine::ui::FindByScriptPath(ui.root(), "View/Content/" + name + "[0]"), nullptr) << "the first item is far: no row";
}

}  // namespace
