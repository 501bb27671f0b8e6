#include "UiTestUtil.h"

#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::ScrollRect;

// A vertical scroll view of 1000 x 1000 at the canvas origin with a 1000 x 3000 content anchored
// at its top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        view = &ui.Target(ui.root(), "View", 0, 0, 1000, 1000);
        content = &view->AddChild("Content");
        content->rect().anchorMin = {0, 1};
        content->rect().anchorMax = {1, 1};
        content->rect().pivot = {0.5f, 1};
        content->rect().sizeDelta = {0, 3000};
        ui.Target(*content, "Fill", 0, 0, 1000, 3000);
        scroll = &view->AddComponent<ScrollRect>();
        scroll->content = content;
        ui.Frame();
    }
    // Drags from (500, y0) to (500, y1) over `frames` frames, holding at the end when `release` is false.
    void Drag(float y0, float y1, int frames, bool release = true) {
        auto& ev = ui.system().events();
        ev.PointerDown(0, ui.Px(500, y0));
        ui.Frame();
        for (int i = 1; i <= frames; ++i) {
            ev.PointerMove(0, ui.Px(500, y0 + (y1 - y0) * i / frames));
            ui.Frame();
        }
        if (release) {
            ev.PointerUp(0, ui.Px(500, y1));
            ui.Frame();
        }
    }
    float Position() { return scroll->verticalNormalizedPosition(); }
    ui_test::Ui ui;
    engine::Object* view = nullptr;
    engine::Object* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottom) {
    EXPECT_NEAR(Position(), 1, 1e-4) << "the content starts at its top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->rect().anchoredPosition.y, 2000, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->rect().anchoredPosition.y, 1000, 1e-3);
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
}

TEST_F(ScrollRectTest, PullingPastTheTopLeavesZeroToOneAndSpringsBack) {
    Drag(500, 200, 10, false);  // pull the content down, past its top
    const float pulled = Position();
    EXPECT_GT(pulled, 1.0f);
    const float pulledBy = -content->rect().anchoredPosition.y;
    EXPECT_GT(pulledBy, 0);
    EXPECT_LT(pulledBy, 300) << "elastic: the content moves less than the finger";
    ui.system().events().PointerUp(0, ui.Px(500, 200));
    // the drag's velocity may carry it a little further for a few frames; then it only returns
    ui.Frame(6);
    EXPECT_LT(Position(), pulled + 0.05f);
    float last = Position();
    for (int i = 0; i < 84; ++i) {
        ui.Frame();
        EXPECT_LE(Position(), last + 1e-5) << "springs back without overshooting, frame " << i;
        EXPECT_GE(Position(), 1.0f - 1e-4);
        last = Position();
    }
    EXPECT_NEAR(Position(), 1.0f, 1e-3);
}

TEST_F(ScrollRectTest, PullingPastTheBottomGoesBelowZero) {
    scroll->SetVerticalNormalizedPosition(0);
    Drag(200, 600, 8, false);
    EXPECT_LT(Position(), 0.0f);
    ui.system().events().PointerUp(0, ui.Px(500, 600));
    ui.Frame(120);
    EXPECT_NEAR(Position(), 0.0f, 1e-3);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickAndDecays) {
    scroll->SetVerticalNormalizedPosition(0.8f);
    Drag(300, 700, 4);  // a quick flick up: the content moves up, towards the bottom end
    const float released = Position();
    ui.Frame(10);
    const float later = Position();
    EXPECT_LT(later, released) << "keeps moving after the release";
    ui.Frame(600);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(500, 100, 10, false);
    EXPECT_NEAR(Position(), 1.0f, 1e-4);
    ui.system().events().PointerUp(0, ui.Px(500, 100));
    ui.Frame();
}

TEST_F(ScrollRectTest, ContentThatChangesSizeWhileScrolling) {
    scroll->SetVerticalNormalizedPosition(0);  // at the bottom of 3000
    content->rect().sizeDelta.y = 1500;        // shrinks: now past its bottom end
    ui.Frame(120);
    EXPECT_NEAR(Position(), 0.0f, 1e-3);
    EXPECT_NEAR(content->rect().anchoredPosition.y, 500, 0.5);
    content->rect().sizeDelta.y = 600;  // smaller than the view: it rests at the top
    ui.Frame(120);
    EXPECT_NEAR(content->rect().anchoredPosition.y, 0, 0.5);
}

TEST_F(ScrollRectTest, TheWheelScrolls) {
    ui.system().events().PointerMove(0, ui.Px(500, 500));
    ui.system().events().Wheel(ui.Px(500, 500), {0, -2});  // towards the user: further down the list
    ui.Frame();
    EXPECT_NEAR(content->rect().anchoredPosition.y, 2 * scroll->scrollSensitivity, 1e-3);
}

TEST(ScrollMaths, SmoothDampAndRubberBand) {
    float speed = 0, x = 0;
    for (int i = 0; i < 200; ++i) x = ScrollRect::SmoothDamp(x, 100, speed, 0.1f, 1.0f / 90);
    EXPECT_NEAR(x, 100, 1e-2);
    EXPECT_NEAR(ScrollRect::RubberDelta(0, 1000), 0, 1e-6);
    EXPECT_LT(ScrollRect::RubberDelta(500, 1000), 500);
    EXPECT_LT(ScrollRect::RubberDelta(-500, 1000), 0);
    EXPECT_LT(ScrollRect::RubberDelta(1e6f, 1000), 1000) << "never more than the view";
}

}  // namespace
