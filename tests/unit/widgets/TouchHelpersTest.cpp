/*
 * Checks three touch and layout helpers without a game session, on a bare engine. ClickTest feeds
 * presses, drags and releases into a click component and compares the recorded order of its
 * callbacks. DragTest sends pointer events to a drag component that shares its object with a
 * scroll view, and records the moves and ends it reports. The last test gives a layout helper a
 * display area and reads the shifted edges back from the rectangle.
 */
#include "engine/core/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/ClickEvent.h"
#include "game/widgets/DragFallbackReciever.h"
#include "game/widgets/NotchAdjustment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace {

struct Touches : ::testing::Test {
    engine::Engine engine{{}};
    engine::Object& object = engine.scene().CreateObject("Target");
};

struct ClickTest : Touches {
    ClickEvent& click = object.AddComponent<ClickEvent>();
    std::vector<std::string> events;
    void SetUp() override {
        click.BeginCallBackFunction.AddListener([this] { events.push_back("begin"); });
        click.EndCallBackFunction.AddListener([this] { events.push_back("end"); });
        click.CancelCallBackFunction.AddListener([this] { events.push_back("cancel"); });
    }
    static ClickEvent::Touch At(float x, float y, bool overUI = false) { return {{x, y}, overUI}; }
};

TEST_F(ClickTest, APressEndsUnlessTheFingerMovedBeyondTheBound) {
    struct Case {
        float moved;
        const char* last;
    };
    // The bound itself still counts as a click: 50 ends normally and 50.1 cancels. The same
    // component runs all four cases, so each release must also reset both flags for the next
    // press.
    for (const Case c : {Case{0, "end"}, Case{50, "end"}, Case{50.1f, "cancel"}, Case{200, "cancel"}}) {
        events.clear();
        click.Press(At(100, 100));
        click.Drag(At(100 + c.moved, 100));
        click.Release(At(100 + c.moved, 100));
        EXPECT_EQ(events, (std::vector<std::string>{"begin", c.last})) << "moved " << c.moved;
        EXPECT_FALSE(click.isMouseDown);
        EXPECT_FALSE(click.touchCanceled);
    }
}

TEST_F(ClickTest, ACancelledPressStaysCancelledWhenTheFingerComesBack) {
    click.Press(At(0, 0));
    click.Drag(At(80, 0));
    // The finger is back at its starting point here, so a check of the distance at release alone
    // would wrongly report an end.
    click.Drag(At(0, 0));
    click.Release(At(0, 0));
    EXPECT_EQ(events.back(), "cancel");
}

TEST_F(ClickTest, TouchesOverOtherElementsAreNotThisObjectsPress) {
    click.Press(At(0, 0, true));
    EXPECT_TRUE(events.empty());
    click.Press(At(0, 0));
    click.Release(At(0, 0, true));
    EXPECT_EQ(events, (std::vector<std::string>{"begin"})) << "a release over the UI invokes nothing";
    EXPECT_TRUE(click.isMouseDown) << "and leaves the press as it was";
    click.Release(At(0, 0));
    EXPECT_EQ(events.back(), "end");
}

TEST_F(ClickTest, AReleaseWithoutATouchCancels) {
    // A press with no touch invokes nothing, yet the release still reports a cancel though no
    // begin came before it.
    click.Press(std::nullopt);
    EXPECT_TRUE(events.empty());
    click.Release(std::nullopt);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel"}));
}

struct DragTest : Touches {
    engine::ui::ScrollRect& scroll = object.AddComponent<engine::ui::ScrollRect>();
    DragFallbackReciever& drag = object.AddComponent<DragFallbackReciever>();
    std::vector<std::pair<engine::Vec2, bool>> moves;
    std::vector<float> ends;
    void SetUp() override {
        drag.OnDragMoveCallback = [this](engine::Vec2 d, bool horizontal) { moves.emplace_back(d, horizontal); };
        drag.OnDragEndCallback = [this](float dx) { ends.push_back(dx); };
    }
    static engine::ui::PointerEventData Event(int pointer, float dx, float dy) {
        engine::ui::PointerEventData e;
        e.pointerId = pointer;
        e.delta = {dx, dy};
        return e;
    }
};

TEST_F(DragTest, TheDirectionIsDecidedWhenTheDragBeginsAndATieIsVertical) {
    // Only the sizes of dx and dy count: -8 against 7 is horizontal since 8 exceeds 7, while -7
    // against 7 is a tie and goes to vertical.
    for (auto [dx, dy, horizontal] : {std::tuple{10.f, 3.f, true}, {3.f, 10.f, false}, {-7.f, 7.f, false}, {-8.f, 7.f, true}}) {
        auto begin = Event(0, dx, dy);
        drag.OnBeginDrag(begin);
        EXPECT_EQ(drag.isHorizontal, horizontal) << dx << "," << dy;
    }
    auto begin = Event(0, 12, 1);
    drag.OnBeginDrag(begin);
    auto move = Event(0, 0, 30);
    drag.OnDrag(move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, (engine::Vec2{0, 30}));
    EXPECT_TRUE(moves[0].second) << "a later vertical move does not change the direction";
}

TEST_F(DragTest, ASecondFingerMovesNothingButItsEndStillReenablesTheScrollView) {
    scroll.SetEnabled(false);  // the screen follows a horizontal drag
    auto begin = Event(1, 20, 0);
    drag.OnBeginDrag(begin);
    auto move = Event(1, 25, 0);
    drag.OnDrag(move);
    EXPECT_TRUE(moves.empty());
    // The end event carries no movement of its own, so the 25 expected below has to come from the
    // drag event that was not passed on as a move.
    auto end = Event(1, 0, 0);
    drag.OnEndDrag(end);
    EXPECT_TRUE(scroll.enabled());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(ends[0], 25) << "the horizontal movement of the last drag event";
}

TEST(NotchAdjustmentTest, ShiftsTheEdgesOutOfTheUnsafeAreas) {
    engine::Engine engine{{}};
    engine::Object& group = engine.scene().CreateObject("Group");
    group.rect().anchorMin = {0, 0};
    group.rect().anchorMax = {1, 1};
    group.rect().sizeDelta = {0, 0};
    group.rect().anchoredPosition = {12, 0};
    NotchAdjustment& notch = engine.scene().CreateObject("Notch").AddComponent<NotchAdjustment>();
    notch.ShiftGroup = &group;
    notch.TopShift = true;
    notch.BottomShift = true;
    // A 1920-pixel display that keeps 88 pixels at the top and 34 at the bottom (origin at the bottom).
    notch.Apply({0, 34, 1080, 1920 - 88 - 34}, 1920);
    const engine::RectTransform& rt = group.rect();
    // The anchors span the parent, so these sums are the offsets of the group's edges from the
    // parent's. With a pivot of 0.5, for example, a sizeDelta of -122 and a position of -27 give
    // -27 - 61 = -88 at the top and -27 + 61 = 34 at the bottom.
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y), -88) << "top edge";
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y - rt.sizeDelta.y * rt.pivot.y, 34) << "bottom edge";
    EXPECT_FLOAT_EQ(rt.anchoredPosition.x, 12) << "the horizontal part stays";

    notch.BottomShift = false;
    // Now the lower inset is 0, but with BottomShift off the 34 from the first call must remain.
    notch.Apply({0, 0, 1080, 1920 - 44.5f}, 1920);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y), -44) << "halves round to even";
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y - rt.sizeDelta.y * rt.pivot.y, 34) << "the bottom is left alone";
}

}  // namespace
