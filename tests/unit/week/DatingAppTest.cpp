// The dating app on its shipped template: the about-me options, the 150-unit drag bound, a match
// on the third and on the fifth card, and the end of a visit without a match.
#include "WeekFixture.h"
#include "engine/core/Object.h"
#include "game/screens/week/MatchTransitionComponent.h"
#include "game/screens/week/MatchTransitionOption.h"
#include "game/screens/week/UIMatchTransition.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Plays visits to the dating screen by calling its click, drag and release handlers directly, then
// running the engine for a set time so that delayed steps fall due. The fixture shows the screen
// on prepared game data. Most tests then go through StartSwiping, which ticks options, leaves the
// first phase and deals a known deck, because a visit's outcome depends on which id lies at which
// place. Results are read from the screen's flags while the visit lasts, and from the game data
// and the logged events once it has ended.
constexpr std::int32_t kTavo = 16000001, kWemble = 16000002, kRell = 16000003, kDask = 16000004, kWenwen = 16000007;

struct DatingAppTest : week_test::WeekFixture {
    UIMatchTransition* app = nullptr;

    // The base set-up comes first because it provides the screens and the player used here. The
    // single to-do entry is there so that a test can see it survive until the visit ends and be
    // cleared then.
    void SetUp() override {
        WeekFixture::SetUp();
        app = screens->GetController<UIMatchTransition>(UITAG::MatchTransition);
        ASSERT_NE(app, nullptr);
        player->gameData->isDatingApp = true;
        player->gameData->TodoList = {15000201};
        app->Show();
    }
    // The index is the card's place in the deck, not its id, and it is not checked against the
    // number of cards.
    MatchTransitionComponent& Card(std::size_t i) const { return *app->TransitionComponents()[i]; }
    // Ticks the options given, starts swiping, and deals the cards in this order.
    void StartSwiping(std::initializer_list<std::size_t> options, std::vector<std::int32_t> deck) {
        // Options are ticked before the first phase is completed, and the cards are dealt after
        // it, so the test's own order is the one in force. Each card's callback leads back to
        // OnSwapComponent, which is how a swipe reaches the app.
        for (std::size_t i : options) app->AboutMeOptions()[i]->OnClickSelect();
        app->OnClickCompletePhase1();
        for (std::size_t i = 0; i < deck.size(); ++i)
            Card(i).Init(deck[i], [this](bool isLike, std::int32_t id) { app->OnSwapComponent(isLike, id); });
    }
};

// Two options are ticked and then cleared one by one, so the button must stay while one is left
// and go only with the last.
TEST_F(DatingAppTest, TheCompleteButtonShowsWhileAnOptionIsTicked) {
    EXPECT_FALSE(app->IsCompleteShown());
    app->AboutMeOptions()[0]->OnClickSelect();
    app->AboutMeOptions()[3]->OnClickSelect();
    EXPECT_TRUE(app->IsCompleteShown());
    app->AboutMeOptions()[0]->OnClickClose();
    EXPECT_TRUE(app->IsCompleteShown());
    app->AboutMeOptions()[3]->OnClickClose();
    EXPECT_FALSE(app->IsCompleteShown());
    EXPECT_TRUE(screens->stack().empty()) << "the dating app is never pushed on the stack";
}

TEST_F(DatingAppTest, ACardFollowsTheDragUpTo150UnitsThenDecides) {
    StartSwiping({1}, {kWenwen, kTavo, kWemble, kRell, kDask});
    MatchTransitionComponent& card = Card(0);
    const float start = card.startPos().x;
    card.DragBy(100);
    EXPECT_TRUE(card.IsLikeShown());
    EXPECT_FALSE(card.isTrigger());
    EXPECT_FLOAT_EQ(card.gameObject().rect().anchoredPosition.x, start + 100);
    // DragBy adds to the current offset: 100 - 20 = 80, then + 70 = 150, then + 1 = 151. At 80 the
    // card is still right of its start, yet the pass mark shows, so the mark follows the direction
    // of the latest move and not the side the card is on.
    card.DragBy(-20);
    EXPECT_TRUE(card.IsPassShown());
    EXPECT_FALSE(card.IsLikeShown());
    card.DragBy(70);
    EXPECT_FALSE(card.isTrigger()) << "exactly 150 away still follows";
    card.DragBy(1);
    EXPECT_TRUE(card.isTrigger()) << "past the bound the card is liked";
    EXPECT_EQ(app->currentIndex(), 1);

    // A short drag to the right, let go before the bound, still likes; a short one to the left passes.
    Card(1).DragBy(30);
    Card(1).Release();
    EXPECT_TRUE(Card(1).isTrigger());
    EXPECT_TRUE(app->IsShow());
    Run(1.1f);
    EXPECT_TRUE(app->IsMatchPanelShown()) << "Tavo is a match";
}

TEST_F(DatingAppTest, AMatchOnTheThirdCardWaitsForItsConfirmationThenSwipingGoesOn) {
    StartSwiping({0}, {kWenwen, kTavo, kWemble, kRell, kDask});
    app->OnClickPass();
    app->OnClickLike();  // Tavo
    Run(1.1f);
    app->OnClickConfirmMatch();
    app->OnClickLike();  // Wemble, the third card
    // Together with the 0.2 s below this brackets the panel's delay: absent at 0.9 s after the
    // like, present at 1.1 s.
    Run(0.9f);
    EXPECT_FALSE(app->IsMatchPanelShown());
    Card(3).DragBy(200);
    EXPECT_FALSE(Card(3).isTrigger()) << "the cards wait for the match panel";
    Run(0.2f);
    EXPECT_TRUE(app->IsMatchPanelShown());
    app->OnClickConfirmMatch();
    EXPECT_FALSE(app->IsMatchPanelShown());
    EXPECT_TRUE(app->IsShow());
    // The same distance that was ignored while the match was pending now decides the card. Four
    // cards are then done, hence index 4.
    Card(3).DragBy(-200);
    EXPECT_TRUE(Card(3).isTrigger());
    EXPECT_EQ(app->currentIndex(), 4);
    EXPECT_TRUE(Logged("DatingMatch").empty()) << "nothing is logged before the visit ends";
}

TEST_F(DatingAppTest, AMatchOnTheFifthCardEndsTheVisitWhenConfirmed) {
    // Ticked as 3 then 1 on purpose: the results below list option 1 (16100002) before option 3
    // (16100004), so the order of ticking must not leak into them.
    StartSwiping({3, 1}, {kWenwen, kWemble, kRell, kDask, kTavo});
    app->OnClickLike();  // Wenwen: liked, no match
    for (int i = 0; i < 3; ++i) app->OnClickPass();
    app->OnClickLike();  // Tavo, the fifth card
    // Far longer than the panel's delay of about a second, to show that no timer ends the visit in
    // place of the confirmation.
    Run(3.0f);
    EXPECT_TRUE(app->IsShow()) << "the screen waits for the confirmation";
    EXPECT_TRUE(app->IsMatchPanelShown());
    EXPECT_EQ(player->gameData->TodoList, std::vector<std::int32_t>{15000201});
    app->OnClickConfirmMatch();
    EXPECT_EQ(player->gameData->DatingAppInkList, (std::vector<std::string>{"DatingMe_Honest", "DatingMe_ShowsUp", "DatingMatch_Tavo"}))
        << "the about-me variables in option order, then the matches";
    EXPECT_TRUE(player->gameData->TodoList.empty());
    EXPECT_EQ(Logged("DatingProfile"), (std::vector<std::string>{"16100002,16100004"}));
    EXPECT_EQ(Logged("DatingMatch"), (std::vector<std::string>{"16000001"}));
    EXPECT_TRUE(screens->GetController(UITAG::UITransition)->IsShow());
    Run(1.1f);
    EXPECT_FALSE(app->IsShow());
}

TEST_F(DatingAppTest, PassingTheFifthCardEndsTheVisitWithoutAnalytics) {
    StartSwiping({4}, {kWenwen, kTavo, kWemble, kRell, kDask});
    for (int i = 0; i < 5; ++i) app->OnClickPass();
    // The cover must be absent at 0.5 s after the last pass and present at 0.6 s. The about-me
    // variable is still handed to the story, although neither event is logged.
    Run(0.5f);
    EXPECT_FALSE(screens->GetController(UITAG::UITransition)->IsShow());
    Run(0.1f);
    EXPECT_EQ(player->gameData->DatingAppInkList, (std::vector<std::string>{"DatingMe_Zorbo"}));
    EXPECT_TRUE(screens->GetController(UITAG::UITransition)->IsShow());
    EXPECT_TRUE(Logged("DatingProfile").empty());
    EXPECT_TRUE(Logged("DatingMatch").empty());
}

}  // namespace
