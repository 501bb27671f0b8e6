// The weekly planning on its shipped template: the review of the ending week, the options, drops
// on empty and filled slots, the complete button and the hand-over to the newsfeed.
#include "WeekFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "game/screens/week/NextDayTransitionOption.h"
#include "game/screens/week/NextDayTransitionSlot.h"
#include "game/screens/week/UINextDayTransition.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Shows the planning for a chosen story day and to-do list, then places chips by calling the same
// drag and drop handlers a finger would reach. The last week's to-do list decides whether a review
// comes first, and the chips exist only after some frames have run, so tests call Run before
// touching them. Placed ids gather in nextWeek in the order of the drops, while each slot
// remembers its own chip. Completing passes the ids to the game data and starts the timed
// hand-over to the newsfeed.
struct PlanningTest : week_test::WeekFixture {
    UINextDayTransition* planning = nullptr;

    void SetUp() override {
        WeekFixture::SetUp();
        planning = screens->GetController<UINextDayTransition>(UITAG::NextDayTransition);
        ASSERT_NE(planning, nullptr);
    }
    engine::Object& Part(const char* path) const { return *planning->gameObject().Find(path); }
    std::string Title() const { return planning->gameObject().Find("Title")->GetComponent<engine::ui::Label>()->text(); }
    // Drops chip `chip` on slot `slot` the way a drag ends: the slot's drop, then the chip's end of drag.
    void Drop(std::size_t chip, std::size_t slot) {
        NextDayTransitionOption& c = *planning->ThisWeekOption()[chip];
        engine::ui::PointerEventData e;
        c.OnBeginDrag(e);
        planning->ThisWeekText()[slot]->Drop(c);
        c.OnEndDrag(e);
    }
    // Opens the planning at the end of week 1 and waits for the chips to be laid out.
    void OpenAfterWeek1() {
        // StroyDay is the week that is ending, so the options and the title belong to the one
        // after it: day 1 gives week 2, 8/15 to 8/21.
        player->gameData->StroyDay = 1;
        planning->Show();
        Run(0.1f);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(planning->ThisWeekOption().size(), 8u) << "week 2 offers its three fixed and five random options";
    }
};

TEST_F(PlanningTest, WithoutALastWeekThePlanningOpensAtOnce) {
    OpenAfterWeek1();
    EXPECT_FALSE(Part("LastWeekGroup").activeSelf());
    EXPECT_TRUE(Part("ThisWeekGroup").activeSelf());
    EXPECT_TRUE(Part("DragInfo").activeSelf());
    EXPECT_FALSE(Part("CompleteButton").activeSelf());
    EXPECT_EQ(Title(), "Plans for (8/15-8/21)");
    // The fixed options come first and in table order, so indexes 0 to 2 can be checked by id; the
    // random ones follow from index 3.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(planning->ThisWeekOption()[i]->TriggerID(), 15000201 + static_cast<int>(i));
    EXPECT_EQ(planning->ThisWeekOption()[0]->Content(), "Help at the stall");
    EXPECT_TRUE(screens->stack().empty()) << "the planning is never pushed on the stack";
}

TEST_F(PlanningTest, TheEndingWeekIsRecalledFor2Point3Seconds) {
    player->gameData->StroyDay = 2;
    // A filled list is what brings up the review; the test above sets none and goes straight to
    // the planning.
    player->gameData->TodoList = {15000201, 15000204, 15000205, 15000206, 15000207, 15000208};
    planning->Show();
    Run(0.05f);
    EXPECT_TRUE(Part("LastWeekGroup").activeSelf());
    EXPECT_FALSE(Part("DragInfo").activeSelf());
    EXPECT_EQ(Title(), "Week in review (8/15-8/21)");
    EXPECT_EQ(Part("LastWeekGroup/Items/Item1/Text").GetComponent<engine::ui::Label>()->text(), "Band practice");
    // 0.05 + 2.1 = 2.15 s, just before the review ends. The next 0.3 s reach 2.45 s, just after
    // it.
    Run(2.1f);
    EXPECT_TRUE(Part("LastWeekGroup").activeSelf());
    Run(0.3f);
    EXPECT_FALSE(Part("LastWeekGroup").activeSelf());
    EXPECT_EQ(Title(), "Plans for (8/22-8/28)");
    EXPECT_EQ(planning->ThisWeekOption()[0]->Content(), "Paper money with Ama");
}

TEST_F(PlanningTest, AChipDroppedOnAFilledSlotGoesBackAndTheSlotKeepsItsChip) {
    OpenAfterWeek1();
    NextDayTransitionOption& first = *planning->ThisWeekOption()[0];
    NextDayTransitionOption& second = *planning->ThisWeekOption()[1];
    // Taken before any drag, as the place the refused chip must return to.
    const engine::Vec2 home = second.startPos();
    Drop(0, 2);
    EXPECT_TRUE(first.isSet());
    EXPECT_FALSE(first.IsPointerTarget()) << "a placed chip cannot be dragged again";
    const engine::Vec2 slot = engine::ui::GetWorldPosition(planning->ThisWeekText()[2]->gameObject());
    EXPECT_NEAR(engine::ui::GetWorldPosition(first.gameObject()).x, slot.x, 0.01);
    EXPECT_NEAR(engine::ui::GetWorldPosition(first.gameObject()).y, slot.y, 0.01);

    Drop(1, 2);
    // The refused chip must leave no trace: the slot still holds the first one, and only the first
    // one's id is in nextWeek.
    EXPECT_EQ(planning->ThisWeekText()[2]->fillInContent(), &first);
    EXPECT_FALSE(second.isSet());
    EXPECT_TRUE(second.IsPointerTarget());
    EXPECT_EQ(engine::ui::GetWorldPosition(second.gameObject()), home);
    EXPECT_EQ(planning->nextWeek(), (std::vector<std::int32_t>{15000201}));
}

TEST_F(PlanningTest, TheSixthDifferentChipBringsTheCompleteButtonWithOneBubblePerChip) {
    OpenAfterWeek1();
    // Chips and slots are paired so that the order of the drops differs from the order of the
    // slots. The two results checked below could not be told apart otherwise.
    const std::size_t order[] = {3, 0, 5, 1, 7};
    const std::size_t slots[] = {5, 4, 0, 1, 2};
    for (std::size_t i = 0; i < 5; ++i) Drop(order[i], slots[i]);
    // Reports chip 3's id a second time. Were it counted, this would be the sixth entry and the
    // button would appear; the bubble count also stays at 5.
    planning->OnDropObject(planning->ThisWeekOption()[3]->TriggerID());  // an id already placed counts once
    EXPECT_FALSE(planning->IsCompleteShown());
    EXPECT_EQ(audio.plays["MessageBubble"], 5);
    Drop(2, 3);
    EXPECT_TRUE(planning->IsCompleteShown());
    EXPECT_FALSE(Part("DragInfo").activeSelf());
    EXPECT_EQ(audio.plays["MessageBubble"], 6);

    std::vector<std::int32_t> dropped;
    // The chips as dropped, the last one being chip 2 from the separate drop above.
    for (std::size_t i : {3, 0, 5, 1, 7, 2}) dropped.push_back(planning->ThisWeekOption()[i]->TriggerID());
    std::string bySlot;
    // The same chips read from slot 0 to slot 5: chip 5 went to slot 0, chip 1 to slot 1, chip 7
    // to slot 2, chip 2 to slot 3, chip 0 to slot 4 and chip 3 to slot 5.
    for (std::size_t i : {5, 1, 7, 2, 0, 3}) bySlot += (bySlot.empty() ? "" : ",") + std::to_string(planning->ThisWeekOption()[i]->TriggerID());
    planning->OnClickComplete();
    EXPECT_EQ(player->gameData->TodoList, dropped) << "the player controller gets the drop order";
    EXPECT_EQ(Logged("Todo"), (std::vector<std::string>{bySlot})) << "the analytics list the slots in order";
    EXPECT_TRUE(planning->nextWeek().empty());
}

TEST_F(PlanningTest, AWeekWithTooFewOptionsIsCompletedWithAllOfThem) {
    TableController& tables = *TableController::Instance();
    // Works on a copy of the row for week 2, so the fields not changed here keep their shipped
    // values.
    TodoListTableData row = *tables._TodoListTable.Find(15000200);
    row.RandomOption = {};
    row.OptionQuantity = 3;
    tables._TodoListTable.Set(15000200, row);
    player->gameData->StroyDay = 1;
    planning->Show();
    Run(0.1f);
    ASSERT_EQ(planning->ThisWeekOption().size(), 3u);
    Drop(0, 0);
    Drop(1, 1);
    // With three options offered, the button waits for three chips instead of six; two are not
    // enough.
    EXPECT_FALSE(planning->IsCompleteShown());
    Drop(2, 2);
    EXPECT_TRUE(planning->IsCompleteShown());
    planning->OnClickComplete();
    // Lets the hand-over hide the planning, which takes about a second, before it is shown again
    // below.
    Run(1.2f);

    // Nothing offered at all: the week can still be completed, with an empty to-do list.
    row.FixOption = {};
    tables._TodoListTable.Set(15000200, row);
    // Completing has just filled this list. Left as it is, it would bring up the review, and the
    // planning would not be open after 0.1 s.
    player->gameData->TodoList.clear();
    planning->Show();
    Run(0.1f);
    EXPECT_TRUE(planning->ThisWeekOption().empty());
    EXPECT_TRUE(planning->IsCompleteShown());
    planning->OnClickComplete();
    EXPECT_TRUE(player->gameData->TodoList.empty());
}

TEST_F(PlanningTest, CompletingHandsOverToTheNewsfeedBehindTheCover) {
    OpenAfterWeek1();
    for (std::size_t i = 0; i < 6; ++i) Drop(i, i);
    planning->OnClickComplete();
    UIControllerBasic* cover = screens->GetController(UITAG::UITransition);
    EXPECT_TRUE(cover->IsShow());
    // The swap is bracketed between 0.9 s and 1.1 s. The cover is up on both sides of it, so the
    // change of screens is not seen.
    Run(0.9f);
    EXPECT_TRUE(planning->IsShow());
    EXPECT_FALSE(screens->StackContain(UITAG::Newsfeed));
    Run(0.2f);
    EXPECT_FALSE(planning->IsShow());
    EXPECT_TRUE(screens->StackContain(UITAG::Newsfeed));
    EXPECT_TRUE(cover->IsShow());
    // 0.9 + 0.2 + 1.0 = 2.1 s since completing.
    Run(1.0f);
    EXPECT_FALSE(cover->IsShow()) << "the cover closes itself after 2 s";
}

}  // namespace
