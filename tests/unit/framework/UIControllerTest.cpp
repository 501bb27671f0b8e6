/*
 * Checks how UIController keeps its stack of screens: which kinds empty it, replace one another,
 * lie on top or stay off it, when the screen beneath is refreshed and where the back key goes. The
 * loader set in SetUp builds an object with a TestScreen whose kind comes from the kinds map. A
 * screen is made on its first request; Show() then plays its animation, and the stack changes when
 * the base PlayUIAnimation runs, so a test that holds the animation holds back the stack too.
 */
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "game/framework/UIController.h"
#include "ScreenStack.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A screen that counts its refreshes and can hold its show/hide animation until told to finish.
class TestScreen : public UIControllerBasic {
public:
    int refreshed = 0;
    int animations = 0;
    bool holdAnimation = false;
    // The direction of the held animation, which FinishAnimation() needs to complete the right
    // one.
    bool pendingIsShow = false;
    bool backPressed = false;
    void UpdatePage() override { ++refreshed; }
    // Counts each call, held or not. When it is not held, the base finishes the show or hide
    // before it returns, so most tests can look at the stack straight away.
    void PlayUIAnimation(bool isShow) override {
        ++animations;
        if (holdAnimation) pendingIsShow = isShow;
        else UIControllerBasic::PlayUIAnimation(isShow);
    }
    // Calls the base directly, because the override would count the animation again and hold it
    // once more.
    void FinishAnimation() { UIControllerBasic::PlayUIAnimation(pendingIsShow); }
    void OnPressBackButton() override {
        // Noted before the base call, which closes the screen.
        backPressed = true;
        UIControllerBasic::OnPressBackButton();
    }
};

struct UIControllerTest : ::testing::Test {
    GameSession session{{}};
    // Refers into session, so it must stay declared below it.
    engine::Engine& engine = session.engine();
    UIController* ui = nullptr;
    std::map<std::string, UIType> kinds;  // template path -> stacking kind
    int loads = 0;

    void SetUp() override {
        ui = &engine.scene().CreateObject("Canvas").AddComponent<UIController>();
        // Returns null for a path that is not in kinds, as for a template that does not exist;
        // loads counts just the screens built.
        ui->SetScreenLoader([this](const std::string& path, engine::Object& parent) -> engine::Object* {
            auto it = kinds.find(path);
            if (it == kinds.end()) return nullptr;
            ++loads;
            // The object is named after the part behind the slash: "UIComponent/Main" gives
            // "Main".
            auto& root = parent.AddChild(path.substr(path.find('/') + 1));
            // The kind has to be set here, while the tag is left to the controller, which one of
            // the tests checks.
            root.AddComponent<TestScreen>().uiType = it->second;
            return &root;
        });
        kinds = {{"UIComponent/Main", UIType::Normal},
                 {"UIComponent/Newsfeed", UIType::Normal},
                 {"UIComponent/Message", UIType::StackedNormal},
                 {"UIComponent/MessageList", UIType::StackedNormal},
                 {"UIComponent/Setting", UIType::StackedNormal},
                 {"UIComponent/TextPopup", UIType::PopUp},
                 {"UIComponent/ImagePopup", UIType::PopUp},
                 {"UIComponent/PushNotification", UIType::Standalone}};
    }
    // Asking is not free of effects: it creates a missing screen and moves a known one to the end
    // of the release list. It serves for tags that have an entry in kinds.
    TestScreen& Screen(UITAG tag) { return *ui->GetController<TestScreen>(tag); }
    std::vector<UITAG> Stack() const { return test::StackTags(*ui); }
    // Queueing the key does nothing by itself; the frame delivers it.
    void PressBack() {
        test::QueueBackKey(engine);
        engine.RunFrame();
    }
};

using Tags = std::vector<UITAG>;

TEST_F(UIControllerTest, CreatesEachScreenOnceInactiveWithItsTag) {
    TestScreen& main = Screen(UITAG::Main);
    EXPECT_EQ(&Screen(UITAG::Main), &main);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(main.uiTag, UITAG::Main);
    EXPECT_FALSE(main.IsShow());
    EXPECT_EQ(ui->releaseList(), (Tags{UITAG::Main}));
    Screen(UITAG::Setting);
    Screen(UITAG::Main);
    EXPECT_EQ(ui->releaseList(), (Tags{UITAG::Setting, UITAG::Main})) << "most recently requested last";
}

TEST_F(UIControllerTest, ANormalScreenEmptiesTheStackAndGoesBehind) {
    Screen(UITAG::Main).Show();
    Screen(UITAG::MessageList).Show();
    Screen(UITAG::TextPopup).Show();
    EXPECT_EQ(Stack(), (Tags{UITAG::Main, UITAG::MessageList, UITAG::TextPopup}));
    TestScreen& feed = Screen(UITAG::Newsfeed);
    feed.Show();
    EXPECT_EQ(Stack(), (Tags{UITAG::Newsfeed}));
    EXPECT_FALSE(Screen(UITAG::Main).IsShow());
    EXPECT_FALSE(Screen(UITAG::MessageList).IsShow());
    EXPECT_FALSE(Screen(UITAG::TextPopup).IsShow());
    // Siblings are drawn in order, so index 0 lies behind the others.
    EXPECT_EQ(feed.gameObject().GetSiblingIndex(), 0u);
}

TEST_F(UIControllerTest, ShowingANormalScreenFromLowerOnTheStackKeepsItVisible) {
    TestScreen& main = Screen(UITAG::Main);
    main.Show();
    Screen(UITAG::MessageList).Show();
    // Main is already on the stack, below the list. Clearing what lies above must not hide Main
    // itself.
    main.Show();
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
    EXPECT_TRUE(main.IsShow());
}

TEST_F(UIControllerTest, APopUpKeepsTheScreenBeneathAndRefreshesIt) {
    TestScreen& main = Screen(UITAG::Main);
    main.Show();
    TestScreen& popup = Screen(UITAG::TextPopup);
    popup.Show();
    EXPECT_EQ(main.refreshed, 1);
    EXPECT_TRUE(main.IsShow());
    EXPECT_EQ(popup.gameObject().GetSiblingIndex(), popup.gameObject().parent()->childCount() - 1) << "in front";
    popup.Close();
    // Closing the pop-up refreshes the screen it uncovers, which takes the count from 1 to 2.
    EXPECT_EQ(main.refreshed, 2);
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
    EXPECT_FALSE(popup.IsShow());
}

TEST_F(UIControllerTest, StackedNormalScreensReplaceEachOtherAndReturnBeneathBoth) {
    TestScreen& main = Screen(UITAG::Main);
    main.Show();
    TestScreen& list = Screen(UITAG::MessageList);
    list.Show();
    TestScreen& chat = Screen(UITAG::Message);
    chat.Show();
    // The chat takes the place of the list and does not lie on top of it, so closing the chat
    // leads back to Main and not to the list.
    EXPECT_EQ(Stack(), (Tags{UITAG::Main, UITAG::Message}));
    EXPECT_FALSE(list.IsShow());
    // Reset so that the count below covers Close() alone.
    main.refreshed = 0;
    chat.Close();
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
    EXPECT_TRUE(main.IsShow());
    EXPECT_EQ(main.refreshed, 2) << "once at once, once when the hide animation ends";
}

TEST_F(UIControllerTest, ShowOnTheTopScreenDoesNothing) {
    TestScreen& main = Screen(UITAG::Main);
    main.Show();
    Screen(UITAG::Newsfeed);  // another sibling, so the draw order could change
    main.gameObject().SetAsLastSibling();
    main.Show();
    EXPECT_EQ(main.animations, 1);
    // Main was moved to the front of two siblings. Had Show() acted, a normal screen would have
    // gone behind, to index 0.
    EXPECT_EQ(main.gameObject().GetSiblingIndex(), 1u);
}

TEST_F(UIControllerTest, AnAnimatingScreenEntersTheStackWhenItsAnimationEnds) {
    Screen(UITAG::Main).Show();
    TestScreen& list = Screen(UITAG::MessageList);
    list.holdAnimation = true;
    list.Show();
    EXPECT_TRUE(list.IsShow());
    // The list is already visible here, but Main stays on top of the stack until the animation
    // ends.
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
    list.FinishAnimation();
    EXPECT_EQ(Stack(), (Tags{UITAG::Main, UITAG::MessageList}));
}

TEST_F(UIControllerTest, AStandaloneScreenIsNeverOnTheStack) {
    Screen(UITAG::Main).Show();
    TestScreen& push = Screen(UITAG::PushNotification);
    push.Show();
    push.Show();
    // Unlike a screen on top of the stack, for which a second Show() does nothing.
    EXPECT_EQ(push.animations, 2) << "showing it again replays its animation";
    EXPECT_FALSE(ui->StackContain(UITAG::PushNotification));
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
}

TEST_F(UIControllerTest, TheBackKeyGoesToPopUpsAndStackedScreensOnly) {
    TestScreen& main = Screen(UITAG::Main);
    main.Show();
    PressBack();
    EXPECT_FALSE(main.backPressed);
    EXPECT_TRUE(main.IsShow());
    TestScreen& setting = Screen(UITAG::Setting);
    setting.Show();
    TestScreen& popup = Screen(UITAG::ImagePopup);
    popup.Show();
    PressBack();
    EXPECT_TRUE(popup.backPressed);
    EXPECT_EQ(Stack(), (Tags{UITAG::Main, UITAG::Setting}));
    // One press reaches the top screen alone, so Setting needs a press of its own after the pop-up
    // has closed.
    PressBack();
    EXPECT_TRUE(setting.backPressed);
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
    engine.RunFrame();  // no key this frame: nothing closes
    EXPECT_EQ(Stack(), (Tags{UITAG::Main}));
}

TEST_F(UIControllerTest, ClearAllUIForgetsEveryScreenAndTheStack) {
    Screen(UITAG::Main).Show();
    Screen(UITAG::Setting).Show();
    ui->ClearAllUI();
    EXPECT_TRUE(ui->stack().empty());
    EXPECT_TRUE(ui->releaseList().empty());
    EXPECT_EQ(ui->CheckCurrentUI(), nullptr);
    ui->UpdateCurrentUI();  // nothing left to touch
    // The screens' objects are destroyed at the end of a frame, so one has to run before the
    // children are counted.
    engine.RunFrame();
    EXPECT_EQ(ui->gameObject().childCount(), 0u);
    TestScreen& fresh = Screen(UITAG::Main);
    // Main, Setting and then Main again, since the first Main was forgotten.
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(fresh.IsShow());
}

TEST_F(UIControllerTest, DelayedShowWaitsForTheEndOfTheFrame) {
    Screen(UITAG::Main).Show();
    // Starts as true so that the check below fails if the hook does not run at all.
    bool shownDuringRender = true;
    engine.AddRenderHook([&] { shownDuringRender = ui->StackContain(UITAG::Setting); });
    ui->RegisterDelayShowUI(UITAG::Setting);
    EXPECT_FALSE(ui->StackContain(UITAG::Setting));
    engine.RunFrame();
    EXPECT_FALSE(shownDuringRender);
    EXPECT_TRUE(ui->StackContain(UITAG::Setting));
}

TEST_F(UIControllerTest, AMissingTemplateIsLoggedAndAnEmptyScreenStandsIn) {
    engine::LogCapture log;
    // Credits has no entry in kinds, so the loader returns null and the controller has to supply
    // the screen itself.
    UIControllerBasic* screen = ui->GetController(UITAG::Credits);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->uiTag, UITAG::Credits);
    EXPECT_TRUE(log.Contains("UIComponent/Credits"));
}

TEST(UIControllerFitting, BlendsWidthAndHeightOnShortDisplays) {
    // Height over width decides: 1.5 gives a blend of 0.7, while 1.6 and about 2.17 give no value,
    // so the limit lies above 1.5 and no higher than 1.6.
    EXPECT_EQ(UIController::CanvasMatchFor(1000, 1500), 0.7f);
    EXPECT_EQ(UIController::CanvasMatchFor(1000, 1600), std::nullopt);
    EXPECT_EQ(UIController::CanvasMatchFor(1080, 2340), std::nullopt);
}

}  // namespace
