/*
 * Tests the page view on a small scene built in code, without templates. The fixture joins a
 * scroll rect, a grid prototype and a dot row to the page view and makes three pages. Most tests
 * then drive it by hand: they move the content as a drag would, call Step with a chosen time and
 * read the page, the content's position and the selected dot. Pages count from 0 and lie 600 units
 * apart to the left, so page 2 is at x = -1200.
 */
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/UIPageView.h"
#include "game/widgets/UIPageViewDot.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A horizontal page view with a 600 x 400 viewport and a dot row.
struct PageViewTest : ::testing::Test {
    // Declared first because the objects below are made in its scene while the fixture is being
    // constructed.
    engine::Engine engine{{}};
    engine::Object& view = engine.scene().CreateObject("PageView");
    engine::Object& content = view.AddChild("Content");
    engine::Object& proto = view.AddChild("GridPrototype");
    engine::Object& dots = view.AddChild("Dots");
    UIPageView& pages = view.AddComponent<UIPageView>();

    void SetUp() override {
        view.rect().sizeDelta = {600, 400};
        auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = true;
        scroll.vertical = false;
        proto.AddComponent<engine::ui::GridLayout>().cellSize = {120, 120};
        proto.SetActive(false);
        auto& d = dots.AddComponent<UIPageViewDot>();
        d.DotImage = "UI/Dot";
        d.SelectDotImage = "UI/DotSelected";
        pages.scrollview = &scroll;
        pages.gridPrototype = &proto;
        pages.pageDots = &d;
        // Comes last, since the grids, the content size and the dots are made from the parts set
        // above.
        pages.SetMaxPage(3);
    }
    // Counts from 1, unlike currentPage(), and gives 0 when no dot is selected.
    int SelectedDot() const {
        int selected = 0;
        for (std::size_t i = 0; i < dots.childCount(); ++i) {
            if (dots.child(i)->GetComponent<engine::ui::Image>()->sprite.path == "UI/DotSelected") selected = static_cast<int>(i) + 1;
        }
        return selected;
    }
    void Settle() {
        // The limit of 200 steps keeps an ease that never ends from hanging the test.
        for (int i = 0; i < 200 && pages.AutoMovePage; ++i) pages.Step(1.0f / 90);
    }
    // Pulls the content `fraction` of a page toward the next page, held for `seconds`, and lets go.
    void Swipe(float fraction, float seconds) {
        pages.ClickDown();
        // A fraction of 0.1 moves the content 60 units left, toward the next page; a negative one
        // pulls it back toward the previous page.
        content.rect().anchoredPosition.x -= 600 * fraction;
        pages.Step(seconds);
        pages.ClickUp();
        Settle();
    }
};

TEST_F(PageViewTest, SetMaxPageMakesTheGridsSizesTheContentAndTheDots) {
    EXPECT_EQ(pages.pages.size(), 3u);
    EXPECT_EQ(content.rect().sizeDelta, (engine::Vec2{1800, 400}));
    EXPECT_EQ(dots.childCount(), 3u);
    EXPECT_EQ(SelectedDot(), 1);
    pages.SetMaxPage(2);
    engine.RunFrame();  // the third grid and dot go at the end of the frame
    EXPECT_EQ(pages.pages.size(), 2u);
    EXPECT_EQ(content.childCount(), 2u);
    EXPECT_EQ(dots.childCount(), 2u);
}

TEST_F(PageViewTest, MoveToPageClampsAndSelectsTheDot) {
    pages.MoveToPage(7);
    EXPECT_EQ(pages.currentPage(), 2);
    EXPECT_EQ(SelectedDot(), 3);
    Settle();
    EXPECT_EQ(content.rect().anchoredPosition.x, -1200);
    pages.MoveToPage(-1);
    EXPECT_EQ(pages.currentPage(), 0);
    EXPECT_EQ(SelectedDot(), 1);
}

TEST_F(PageViewTest, TheEaseCoversASixthEachFrameAndSnapsWithinFiveUnits) {
    pages.MoveToPage(1);
    pages.Step(1.0f / 90);
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.x, -100);
    pages.Step(1.0f / 90);
    // Each step goes to (target + 5 * position) / 6: from 0 to -100, then to about -183.3. The
    // distance left shrinks to 5/6 each time, so it falls below 5 units at about the 27th step,
    // well within the 40 allowed.
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.x, (-600 + 5 * -100.0f) / 6);
    int steps = 2;
    while (pages.AutoMovePage) {
        pages.Step(1.0f / 90);
        ++steps;
    }
    EXPECT_EQ(content.rect().anchoredPosition.x, -600);
    EXPECT_LT(steps, 40);
}

TEST_F(PageViewTest, AQuickSwipeNeedsATwelfthASlowOneAQuarter) {
    // On a width of 600 a twelfth is 50 units and a quarter 150. The pull of 60 is enough when
    // quick but not when slow, and the slow pull of 180 is enough again.
    Swipe(0.1f, 0.2f);
    EXPECT_EQ(pages.currentPage(), 1) << "quick: 1/10 of the width turns the page";
    engine::LogCapture log;
    Swipe(0.1f, 2.0f);
    EXPECT_EQ(pages.currentPage(), 1) << "slow: the same pull stays";
    EXPECT_TRUE(log.Contains("slow"));
    Swipe(-0.3f, 2.0f);
    EXPECT_EQ(pages.currentPage(), 0) << "slow, back past a quarter";
    Swipe(-0.5f, 0.1f);
    EXPECT_EQ(pages.currentPage(), 0) << "no page before the first";
}

TEST_F(PageViewTest, AddItemPutsTheItemOnItsPageAndCleanRemovesThePages) {
    engine::Object& item = engine.scene().CreateObject("Item");
    item.rect().localScale = {2, 2};
    pages.AddItem(1, item);
    EXPECT_EQ(item.parent(), &pages.pages[1]->gameObject());
    EXPECT_EQ(item.rect().localScale, (engine::Vec2{1, 1}));
    engine::Object& stray = engine.scene().CreateObject("Stray");
    // There is no page 5, so the object must stay where it was, under the scene's root.
    pages.AddItem(5, stray);
    EXPECT_EQ(stray.parent(), &engine.scene().root());
    pages.Clean();
    EXPECT_EQ(pages.MaxPage, 0);
    EXPECT_TRUE(pages.pages.empty());
}

}  // namespace
