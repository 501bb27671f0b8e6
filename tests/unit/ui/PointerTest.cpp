/*
 * Drives the pointer system with presses, moves, releases and SDL events on a real canvas and
 * checks which object receives which event, in which order. Small recording components append
 * "name:kind" strings to one log shared by all objects of a test, so the order between objects
 * shows as well. A test lays out targets, sends input, runs a frame and then takes the log, which
 * also empties it for the next step. Other tests read the state of buttons, touches and the canvas
 * area directly.
 */
#include "UiTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::ui;

// Records every pointer event it receives as "name:kind".
class Recorder : public engine::Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // Keeps a reference to the caller's vector, so recorders on several objects write into one
    // sequence.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }

private:
    void Add(const char* kind) { log_.push_back(gameObject().name() + ":" + kind); }
    std::vector<std::string>& log_;
};

// Takes clicks only (no drag handler).
class ClickOnly : public engine::Component, public PointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override { log_.push_back(gameObject().name() + ":click"); }
    std::vector<std::string>& log_;
};

class PointerTest : public ::testing::Test {
protected:
    // Presses and releases before a single frame runs, so even a tap shorter than a frame has to
    // click. The coordinates are canvas units with y up, the same space the targets are placed in.
    void Tap(float x, float y) {
        ui.system().events().PointerDown(0, ui.Px(x, y));
        ui.system().events().PointerUp(0, ui.Px(x, y));
        ui.Frame();
    }
    // Hands over the log and leaves it empty, so each check sees only the events since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    ui_test::Ui ui;
    std::vector<std::string> log;
};

TEST_F(PointerTest, TheTopMostTargetTakesThePress) {
    auto& back = ui.Target(ui.root(), "Back", 0, 0, 500, 500);
    auto& front = ui.Target(ui.root(), "Front", 100, 100, 100, 100);  // later sibling: drawn on top
    back.AddComponent<ClickOnly>(log);
    front.AddComponent<ClickOnly>(log);
    Tap(150, 150);
    EXPECT_EQ(Take(), std::vector<std::string>{"Front:click"});
    // This point lies in Back only, as Front ends at 200 on both axes.
    Tap(300, 300);
    EXPECT_EQ(Take(), std::vector<std::string>{"Back:click"});
    // Sibling order decides both drawing and hits: the first sibling is drawn first and so lies
    // underneath.
    front.SetAsFirstSibling();  // now beneath
    Tap(150, 150);
    EXPECT_EQ(Take(), std::vector<std::string>{"Back:click"});
}

TEST_F(PointerTest, RaycastOffInactiveAndNonBlockingGroupsLetThePointerThrough) {
    auto& back = ui.Target(ui.root(), "Back", 0, 0, 500, 500);
    back.AddComponent<ClickOnly>(log);
    auto& front = ui.Target(ui.root(), "Front", 0, 0, 500, 500);
    front.AddComponent<ClickOnly>(log);
    front.GetComponent<Image>()->raycastTarget = false;
    Tap(10, 10);
    EXPECT_EQ(Take(), std::vector<std::string>{"Back:click"});
    // Each switch is put back before the next one is tried, so that only one reason at a time can
    // let the pointer through to Back.
    front.GetComponent<Image>()->raycastTarget = true;
    front.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap(10, 10);
    EXPECT_EQ(Take(), std::vector<std::string>{"Back:click"});
    front.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    Tap(10, 10);
    // Front catches the tap again, which shows that both earlier switches are restored and that
    // the next result comes from SetActive alone.
    EXPECT_EQ(Take(), std::vector<std::string>{"Front:click"});
    front.SetActive(false);
    Tap(10, 10);
    EXPECT_EQ(Take(), std::vector<std::string>{"Back:click"});
}

TEST_F(PointerTest, EventsGoUpToTheNearestHandler) {
    auto& card = ui.Target(ui.root(), "Card", 0, 0, 400, 400);
    card.AddComponent<Recorder>(log);
    ui.Target(card, "Picture", 50, 50, 100, 100);  // no handler of its own
    // The point hits Picture, which has no handler, so its parent Card gets the whole sequence,
    // the click included.
    Tap(60, 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click"}));
}

TEST_F(PointerTest, MasksClipWhatTheirChildrenCatch) {
    auto& view = ui.Target(ui.root(), "View", 0, 0, 200, 200);
    view.AddComponent<RectMask>();
    view.AddComponent<ClickOnly>(log);
    auto& item = ui.Target(view, "Item", 0, 0, 600, 100);  // sticks out to the right
    item.AddComponent<ClickOnly>(log);
    Tap(150, 50);
    EXPECT_EQ(Take(), std::vector<std::string>{"Item:click"});
    // Item's own rectangle reaches x = 600 and contains this point, but the mask ends at 200. View
    // cannot catch it either, being just as wide as its mask.
    Tap(400, 50);
    EXPECT_TRUE(Take().empty()) << "outside the mask nothing is hit";
}

TEST_F(PointerTest, DragThresholdSeparatesClicksFromDrags) {
    auto& a = ui.Target(ui.root(), "A", 0, 0, 1000, 1000);
    a.AddComponent<Recorder>(log);
    auto& ev = ui.system().events();
    // Set here so that the distances below do not depend on the default.
    ev.dragThreshold = 20;
    ev.PointerDown(0, ui.Px(100, 100));
    // The move is (10, 5), about 11.2 long and under 20, so the release still counts as a click.
    ev.PointerMove(0, ui.Px(110, 105));  // within the threshold
    ev.PointerUp(0, ui.Px(110, 105));
    ui.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));

    ev.PointerDown(0, ui.Px(100, 100));
    ev.PointerMove(0, ui.Px(100, 130));
    ev.PointerMove(0, ui.Px(100, 160));
    ev.PointerUp(0, ui.Px(100, 160));
    ui.Frame();
    // The first move of 30 passes the threshold and gives both begin and drag; the second gives
    // drag alone. A drag ends without a click. There is no new enter because the pointer never
    // left A, and A gets the drop too, since it lies under the release.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:drop", "A:end"}));
}

TEST_F(PointerTest, EnterAndExitFollowThePointer) {
    auto& left = ui.Target(ui.root(), "Left", 0, 0, 100, 100);
    auto& right = ui.Target(ui.root(), "Right", 200, 0, 100, 100);
    auto& inner = ui.Target(right, "Inner", 10, 10, 20, 20);
    left.AddComponent<Recorder>(log);
    right.AddComponent<Recorder>(log);
    inner.AddComponent<Recorder>(log);
    auto& ev = ui.system().events();
    ev.PointerMove(0, ui.Px(50, 50));
    ev.PointerMove(0, ui.Px(250, 50));   // into Right
    // Inner covers x 210..230 and y 10..30 on the canvas, being placed relative to Right.
    ev.PointerMove(0, ui.Px(215, 15));   // into Inner, still inside Right
    ev.PointerMove(0, ui.Px(500, 500));  // out of everything
    ui.Frame();
    // Moving onto a child does not leave its parent, so Right gets no exit when Inner is entered.
    // On the way out the child's exit comes before the parent's.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Left:enter", "Left:exit", "Right:enter", "Inner:enter", "Inner:exit", "Right:exit"}));
}

TEST_F(PointerTest, DropGoesToTheTargetUnderTheReleaseAndDragToThePressedObject) {
    auto& source = ui.Target(ui.root(), "Source", 0, 0, 100, 100);
    auto& slot = ui.Target(ui.root(), "Slot", 500, 0, 100, 100);
    source.AddComponent<Recorder>(log);
    slot.AddComponent<Recorder>(log);
    auto& ev = ui.system().events();
    ev.PointerDown(0, ui.Px(50, 50));
    // This point lies between the two targets: Source is left but keeps receiving the drag.
    ev.PointerMove(0, ui.Px(300, 50));
    ev.PointerMove(0, ui.Px(550, 50));
    ev.PointerUp(0, ui.Px(550, 50));
    ui.Frame();
    // Within one move the exit and enter events come before begin and drag. On release the pressed
    // object gets its up first, then the target under the pointer its drop, and the end of the
    // drag comes last.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Source:enter", "Source:down", "Source:exit", "Source:begin", "Source:drag",
                                                "Slot:enter", "Source:drag", "Source:up", "Slot:drop", "Source:end"}));
}

TEST_F(PointerTest, ButtonsClickWhenInteractableAndTintWhilePressed) {
    auto& o = ui.Target(ui.root(), "Button", 0, 0, 200, 100);
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.Frame();
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    // The press is held over a frame here, because a full tap would be released before the tint
    // could be seen.
    ui.system().events().PointerDown(0, ui.Px(50, 50));
    ui.Frame();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(o.GetComponent<Image>()->tint, button.pressedColor);
    EXPECT_EQ(o.GetComponent<Image>()->color, (Color{1, 1, 1, 1})) << "the colour itself is left alone";
    ui.system().events().PointerUp(0, ui.Px(50, 50));
    ui.Frame();
    EXPECT_EQ(clicks, 2);
    button.SetInteractable(false);
    Tap(50, 50);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(o.GetComponent<Image>()->tint, button.disabledColor);
    // The button's own flag is on again, so the click that fails to come is stopped by the group
    // alone.
    button.SetInteractable(true);
    o.AddComponent<CanvasGroup>().interactable = false;
    Tap(50, 50);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TouchesAndTheBackKey) {
    ui.Target(ui.root(), "Area", 0, 0, 1080, 1920);
    auto& ev = ui.system().events();
    // These positions are raw screen pixels, passed without the canvas conversion, and the touch
    // list must report them unchanged.
    ev.PointerDown(0, {10, 20});
    ev.PointerDown(1, {30, 40});
    ev.BackKey();
    ui.Frame();
    ASSERT_EQ(ev.touchCount(), 2);
    EXPECT_EQ(ev.touches()[1].position, (engine::Vec2{30, 40}));
    EXPECT_TRUE(ev.backKeyDown());
    EXPECT_TRUE(ev.IsPointerOverUI(0));
    ev.PointerUp(1, {30, 40});
    ui.Frame();
    EXPECT_EQ(ev.touchCount(), 1);
    EXPECT_FALSE(ev.backKeyDown()) << "the back key counts in its own frame only";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // Escape from SDL has the same effect as calling BackKey, and the event is reported as
    // handled.
    EXPECT_TRUE(ui.system().HandleEvent(key));
    ui.Frame();
    EXPECT_TRUE(ev.backKeyDown());
}

TEST_F(PointerTest, ADestroyedPressTargetIsForgotten) {
    auto& a = ui.Target(ui.root(), "A", 0, 0, 100, 100);
    a.AddComponent<Recorder>(log);
    ui.system().events().PointerDown(0, ui.Px(50, 50));
    ui.Frame();
    // The object goes away while pointer 0 is still held on it. The later release at the same spot
    // must therefore add no up, click or exit to the log.
    a.Destroy();
    ui.Frame();
    ui.system().events().PointerUp(0, ui.Px(50, 50));
    ui.Frame();  // must not touch the freed object
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:enter", "A:down"}));
}

}  // namespace

namespace {

TEST_F(PointerTest, SdlMouseEventsAreTouchZeroInDrawingPixels) {
    auto& a = ui.Target(ui.root(), "A", 0, 1420, 200, 500);  // the top-left corner of the canvas
    a.AddComponent<Recorder>(log);
    // The first pair is the drawing size in pixels, the second the window size in points. SDL
    // reports the mouse in points, so positions are doubled before the hit test.
    ui.system().SetScreenSize(1080, 1920, 540, 960);  // a high-DPI window: two pixels per point
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 90;  // 180 pixels: inside A (0..200)
    // 200 pixels from the top, which is canvas y = 1720 and inside A's 1420..1920.
    e.button.y = 100;
    EXPECT_TRUE(ui.system().HandleEvent(e));
    e.type = SDL_MOUSEBUTTONUP;
    ui.system().HandleEvent(e);
    SDL_Event fromTouch = e;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: the finger itself counts
    // The copy is refused and adds nothing; counted as well, the same touch would arrive twice.
    EXPECT_FALSE(ui.system().HandleEvent(fromTouch));
    ui.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
    e.button.x = 110;  // 220 pixels: outside
    e.type = SDL_MOUSEBUTTONDOWN;
    ui.system().HandleEvent(e);
    ui.Frame();
    // The press hits no target, so only the hover changes. The exit comes now and not at the
    // earlier release, because a mouse that lets go is still over A.
    EXPECT_EQ(Take(), std::vector<std::string>{"A:exit"});
}

}  // namespace

namespace {

// A window wider than the widest phone shape (1280 x 720 against 3:4) shows the canvas in a
// centred 540 x 720 area: canvas points map into it, and a press on the backdrop beside it
// reaches nothing, not even an object that fills the canvas.
TEST_F(PointerTest, AWideWindowCentresThePhoneAndMapsThePointerIntoIt) {
    ui.system().SetWidestAspect(0.75f);
    ui.system().SetScreenSize(1280, 720);
    // The widest shape at this height is 720 * 0.75 = 540 pixels, and the remaining 740 are split
    // evenly: 370 on each side.
    EXPECT_EQ(ui.system().areaOrigin(), (engine::Vec2{370, 0}));
    EXPECT_EQ(ui.system().areaPixels(), (engine::Vec2{540, 720}));
    ui.Frame();  // the canvas takes the area
    engine::ui::Canvas& c = ui.canvas();
    c.matchWidthOrHeight = 0;
    // Matching the width alone gives a scale of 540 / 1080 = 0.5, so the height of 720 pixels
    // becomes 1440 units.
    EXPECT_EQ(c.size(), (engine::Vec2{1080, 1440}));
    EXPECT_EQ(c.CanvasToScreen({0, 1440}), (engine::Vec2{370, 0}));  // the canvas's top-left corner
    EXPECT_EQ(c.ScreenToCanvas({910, 720}), (engine::Vec2{1080, 0}));
    auto& all = ui.Target(ui.root(), "All", 0, 0, 1080, 1440);
    all.AddComponent<Recorder>(log);
    // Clicks at a window position, x to the right and y down, and returns the events of that click
    // alone.
    auto press = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        ui.system().HandleEvent(e);
        e.type = SDL_MOUSEBUTTONUP;
        ui.system().HandleEvent(e);
        ui.Frame();
        return Take();
    };
    EXPECT_EQ(press(200, 360), std::vector<std::string>{});   // the backdrop on the left
    EXPECT_EQ(press(1100, 360), std::vector<std::string>{});  // and on the right
    // Ten pixels inside the area's left edge, at 370, and ten below its top: canvas point (20,
    // 1420).
    EXPECT_EQ(press(380, 10), (std::vector<std::string>{"All:enter", "All:down", "All:up", "All:click"}));
    // a window no wider than the shape uses all of it
    ui.system().SetScreenSize(768, 1024);
    // 768 / 1024 is exactly 0.75, so the limit itself still counts as fitting.
    EXPECT_EQ(ui.system().areaOrigin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(ui.system().areaPixels(), (engine::Vec2{768, 1024}));
}

}  // namespace
