/*
 * Checks a question box in its two-button and one-button forms. Open fills the box with two
 * actions that only count their calls, so the tests can tell which action ran and how often.
 * Actions are triggered either through the buttons' events or by calling the box's functions
 * directly, and one call uses them up.
 */
#include "engine/ui/Button.h"
#include "game/widgets/ClickEvent.h"
#include "engine/ui/Label.h"
#include "game/widgets/UITextPopUp.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct TextPopUpTest : widget_test::ScreenFixture {
    UITextPopUp* box = nullptr;
    int yes = 0, no = 0;
    void SetUp() override {
        ScreenFixture::SetUp();
        box = screens->GetController<UITextPopUp>(UITAG::TextPopup);
        ASSERT_NE(box, nullptr);
    }
    // The fixed false asks for the yes and no pair; passing true there shows the One button
    // instead.
    void Open(bool autoClose, bool backgroundClose) {
        box->Show("Start again?", [this] { ++yes; }, [this] { ++no; }, autoClose, false, backgroundClose);
    }
    engine::ui::Button& Part(const char* path) { return *box->gameObject().Find(path)->GetComponent<engine::ui::Button>(); }
};

TEST_F(TextPopUpTest, YesRunsItsActionOnceAndClosesTheBox) {
    Open(true, true);
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(PartGet<engine::ui::Label>(*box, "Panel/Text").text(), "Start again?");
    EXPECT_FALSE(PartGet<engine::ui::Button>(*box, "Panel/Buttons/One").gameObject().activeSelf());
    Part("Panel/Buttons/Yes").onClick.Invoke();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(box->IsShow());
    EXPECT_FALSE(box->hasActions());
}

TEST_F(TextPopUpTest, ShowOnAnOpenBoxOnlyRefillsIt) {
    Open(true, true);
    const auto stack = screens->stack();
    int other = 0;
    box->Show("Remove this record?", [&] { ++other; }, nullptr, true, false, true);
    EXPECT_EQ(screens->stack(), stack) << "not shown a second time";
    EXPECT_EQ(PartGet<engine::ui::Label>(*box, "Panel/Text").text(), "Remove this record?");
    // The second Show replaced both actions, so only other rises and the first call's yes stays 0.
    box->YesActionFunc();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(yes, 0);
}

TEST_F(TextPopUpTest, WithoutAutoCloseTheBoxStaysOpenWithNoActionsLeft) {
    Open(false, true);
    box->YesActionFunc();
    // The first call already used up the action, so this one must add nothing and yes stays 1.
    box->YesActionFunc();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(box->IsShow());
}

TEST_F(TextPopUpTest, ABackgroundTapDisarmsTheButtonsAndClosesOnlyWhenAllowed) {
    Open(true, false);
    box->gameObject().Find("Background")->GetComponent<ClickEvent>()->EndCallBackFunction.Invoke();
    EXPECT_TRUE(box->IsShow());
    // The tap dropped both actions although the box stayed open, so neither call may count.
    box->YesActionFunc();
    box->NoActionFunc();
    EXPECT_EQ(yes + no, 0);
    Open(true, true);
    box->OnClickBackground();
    EXPECT_FALSE(box->IsShow());
}

TEST_F(TextPopUpTest, NoWithoutAnActionOnlyCloses) {
    box->Show("Leave?", [this] { ++yes; }, nullptr, true, false, true);
    // A null no action must be skipped, not called, while the close still follows from autoClose.
    box->NoActionFunc();
    EXPECT_FALSE(box->IsShow());
    EXPECT_EQ(yes, 0);
}

TEST_F(TextPopUpTest, TheOneButtonFormShowsOnlyItsButton) {
    box->Show("Saved.", [this] { ++yes; }, nullptr, true, true, true);
    EXPECT_FALSE(PartGet<engine::ui::Button>(*box, "Panel/Buttons/Yes").gameObject().activeSelf());
    EXPECT_FALSE(PartGet<engine::ui::Button>(*box, "Panel/Buttons/No").gameObject().activeSelf());
    EXPECT_TRUE(PartGet<engine::ui::Button>(*box, "Panel/Buttons/One").gameObject().activeSelf());
    PartGet<engine::ui::Button>(*box, "Panel/Buttons/One").onClick.Invoke();
    EXPECT_EQ(yes, 1);
}

}  // namespace
