/*
 * Tests the home screen and the title screen as made from their shipped templates. The home
 * fixture loads the tables, starts a new game's progress and shows the home screen; the tests then
 * change that progress, press buttons by their template paths and compare the stack of open
 * screens. Many of them go through the newsfeed button, which also offers the next-day popup when
 * the day is over and no post is unread. The title screen has a fixture without progress, and its
 * test follows the music.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/widgets/UITextPopUp.h"
#include "game/core/PlayerController.h"
#include "game/widgets/AudioManager.h"
#include "game/save/SaveSystem.h"
#include "game/screens/home/UIMain.h"
#include "game/screens/week/UINextDayPopup.h"
#include "game/tables/TableController.h"
#include "../framework/ScreenStack.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The home screen from its shipped template over a new game's progress.
struct HomeScreenTest : widget_test::ScreenFixture {
    UIMain* home = nullptr;
    PlayerController* player = nullptr;

    // The order matters: the base makes the screen registry, and the progress is in place before
    // the home screen is asked for, because the screen's logo and red dots are drawn from it.
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(session.LoadTables());
        player = PlayerController::Instance();
        player->gameData = std::make_unique<GameData>();
        player->gameData->Init(10);
        home = screens->GetController<UIMain>(UITAG::Main);
        ASSERT_NE(home, nullptr);
        home->Show();
    }
    void Run(float seconds) {
        // Counts each frame as 1/90 s, so Run(0.9f) is about 81 frames.
        for (float t = 0; t < seconds; t += 1.0f / 90) engine.RunFrame();
    }
    std::vector<UITAG> Stack() const { return test::StackTags(*screens); }
};

TEST_F(HomeScreenTest, TheLogoFollowsTheLanguage) {
    EXPECT_EQ(PartGet<engine::ui::Image>(*home, "Logo").sprite.path, "UI/Main/LogoSpriteEN");
    // The new game's language 10 gave the EN sprite; 41 gives the ZH one once SetLogo picks again.
    player->gameData->Language = 41;
    home->SetLogo();
    EXPECT_EQ(PartGet<engine::ui::Image>(*home, "Logo").sprite.path, "UI/Main/LogoSpriteZH");
    EXPECT_EQ(PartGet<engine::ui::Image>(*home, "Card/Avatar").sprite.path, "AvatarIcon/Avatar2001001");
}

TEST_F(HomeScreenTest, NothingIsRefreshedOrSavedInTheFirstSecond) {
    player->gameData->Notifications.push_back(std::make_shared<NotificationData>());
    // Switched off by hand, so that seeing it on later proves the screen refreshed it. The two
    // runs end at about 0.9 s and 1.1 s, one on each side of the first second.
    PartOf(*home, "Grid/Notification/Reddot").SetActive(false);
    Run(0.9f);
    EXPECT_FALSE(PartOf(*home, "Grid/Notification/Reddot").activeSelf());
    EXPECT_FALSE(SaveSystem::IsRecord());
    Run(0.2f);
    EXPECT_TRUE(PartOf(*home, "Grid/Notification/Reddot").activeSelf());
    EXPECT_TRUE(SaveSystem::IsRecord()) << "the progress is written once the screen has been up a second";
}

TEST_F(HomeScreenTest, TheRedDotsFollowTheProgress) {
    // Both lists are emptied first, so the dots do not depend on what a new game starts with.
    player->gameData->Notifications.clear();
    player->gameData->PlayerPost.clear();
    home->UpdateReddot();
    EXPECT_FALSE(PartOf(*home, "Grid/Notification/Reddot").activeSelf());
    EXPECT_FALSE(PartOf(*home, "Dock/Post/Reddot").activeSelf());
    player->gameData->PlayerPost.push_back(std::make_shared<PostData>());
    home->UpdateReddot();
    EXPECT_TRUE(PartOf(*home, "Dock/Post/Reddot").activeSelf());
}

TEST_F(HomeScreenTest, AnOpenAppsButtonIsNotInteractableUntilItCloses) {
    // Past the first second the screen keeps itself up to date, so a single frame after a press or
    // a close is enough to see the button change.
    Run(1.1f);
    PartGet<engine::ui::Button>(*home, "Grid/Notification").onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::NotificationList}));
    engine.RunFrame();
    EXPECT_FALSE(PartGet<engine::ui::Button>(*home, "Grid/Notification").interactable());
    EXPECT_TRUE(PartGet<engine::ui::Button>(*home, "Grid/Setting").interactable());
    screens->CheckCurrentUI()->Close();
    engine.RunFrame();
    EXPECT_TRUE(PartGet<engine::ui::Button>(*home, "Grid/Notification").interactable());
}

// The next-day popup is offered over the open newsfeed once the day is over: the feed stays open
// beneath it, and the request made before the feed opens never shows it.
TEST_F(HomeScreenTest, TheNewsfeedButtonShowsTheNextDayPopupOverTheFeedOnlyWhenNothingIsUnread) {
    // The popup needs both conditions: NextDay set, and every post read.
    player->gameData->NextDay = true;
    for (auto& post : player->gameData->PostList) post->IsRead = true;
    PartGet<engine::ui::Button>(*home, "Dock/Newsfeed").onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed, UITAG::NextDayPopup}));
    EXPECT_TRUE(screens->GetController(UITAG::NextDayPopup)->IsShow());
    EXPECT_TRUE(screens->GetController(UITAG::Newsfeed)->IsShow());
    screens->GetController(UITAG::NextDayPopup)->Close();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed})) << "later: back to the feed";
}

TEST_F(HomeScreenTest, WithAnUnreadPostTheFeedOpensWithoutThePopupOnTop) {
    player->gameData->NextDay = true;
    player->gameData->PostList.push_back(std::make_shared<PostData>());
    // Checks that a freshly made post counts as unread; without that the test would say nothing
    // about unread posts.
    ASSERT_TRUE(player->IsNewsfeedUnread());
    PartGet<engine::ui::Button>(*home, "Dock/Newsfeed").onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed}));
    EXPECT_FALSE(screens->GetController(UITAG::NextDayPopup)->IsShow());
}

TEST_F(HomeScreenTest, WhileTheDayGoesOnThePopupStaysHidden) {
    // Only the posts are dealt with here and NextDay keeps its new-game value, so having read
    // everything is not enough to bring up the popup.
    for (auto& post : player->gameData->PostList) post->IsRead = true;
    // The second round opens a feed that has been shown and closed before, so a popup request left
    // over from the first round would show up.
    for (int round = 0; round < 2; ++round) {
        PartGet<engine::ui::Button>(*home, "Dock/Newsfeed").onClick.Invoke();
        EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed}));
        EXPECT_FALSE(screens->GetController(UITAG::NextDayPopup)->IsShow());
        screens->GetController(UITAG::Newsfeed)->Close();
    }
}

TEST_F(HomeScreenTest, TheNextDayButtonOpensTheWeeksScreenByStoryDay) {
    struct Case {
        std::int32_t day;
        bool dating;
        UITAG opens;
    };
    // Each row is a story day, the dating flag and the screen that should open. Days 20 and 27
    // carry different flags and both give None, as no week screen follows day 19's ending.
    const Case cases[] = {
        {1, false, UITAG::NextDayTransition}, {3, true, UITAG::MatchTransition},
        {4, true, UITAG::Transition_VendingAndTesting}, {5, false, UITAG::Transition_hospital},
        {6, false, UITAG::Transition_Mirrow}, {8, true, UITAG::MatchTransition},
        {19, true, UITAG::Ending}, {20, false, UITAG::None}, {27, true, UITAG::None},
    };
    for (const Case& c : cases) EXPECT_EQ(UINextDayPopup::NextScreenFor(c.day, c.dating), c.opens) << "day " << c.day;

    // From day 20 on the button only closes the popup.
    player->gameData->NextDay = true;
    player->gameData->StroyDay = 20;
    for (auto& post : player->gameData->PostList) post->IsRead = true;
    PartGet<engine::ui::Button>(*home, "Dock/Newsfeed").onClick.Invoke();
    auto* popup = screens->GetController<UINextDayPopup>(UITAG::NextDayPopup);
    // Taken once the popup is already open, so an unchanged count after the click means the click
    // itself asked for no screen.
    const std::size_t shown = screens->Requests().size();
    popup->OnClickNextDay();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(screens->Requests().size(), shown) << "nothing else is opened";
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed}));
}

// The first story week not shipped yet, or 0 when every week is there.
std::int32_t FirstMissingWeek(engine::Engine& engine) {
    // Looks at weeks 2 to kLastDay - 1. As the search starts at 2, a result of 0 cannot be
    // mistaken for a week.
    for (std::int32_t week = 2; week < UINextDayPopup::kLastDay; ++week)
        if (!engine.resources().Exists(PlayerController::StoryPath(week), {".json"})) return week;
    return 0;
}

TEST_F(HomeScreenTest, AMissingStoryForTheNextWeekIsReportedAndTheDayStaysOpen) {
    const std::int32_t missing = FirstMissingWeek(engine);
    // The test needs a real gap in the shipped stories, so it is skipped when there is none.
    if (missing == 0) GTEST_SKIP() << "every story week is shipped";
    player->gameData->NextDay = true;
    // The button moves on to the day after StroyDay. If week 4 were the first one missing,
    // StroyDay would be 3 and the click would look for the story of week 4.
    player->gameData->StroyDay = missing - 1;
    // A known entry, so that a list cleared on the way to the next day would be noticed below.
    player->gameData->TodoList = {1};
    for (auto& post : player->gameData->PostList) post->IsRead = true;
    PartGet<engine::ui::Button>(*home, "Dock/Newsfeed").onClick.Invoke();
    screens->GetController<UINextDayPopup>(UITAG::NextDayPopup)->OnClickNextDay();
    EXPECT_FALSE(screens->GetController(UITAG::NextDayTransition)->IsShow()) << "no week screen opens";
    EXPECT_EQ(screens->CheckCurrentUI()->uiTag, UITAG::TextPopup);
    const auto* box = screens->GetController<UITextPopUp>(UITAG::TextPopup);
    EXPECT_NE(box->gameObject().Find("Panel/Text")->GetComponent<engine::ui::Label>()->text().find(PlayerController::StoryPath(missing)),
              std::string::npos) << "the message names the file";
    // The progress must be the same as before the click: the day still over, the story day not
    // advanced and the list kept.
    EXPECT_TRUE(player->gameData->NextDay);
    EXPECT_EQ(player->gameData->StroyDay, missing - 1);
    EXPECT_EQ(player->gameData->TodoList, std::vector<std::int32_t>{1}) << "nothing is lost";
}

}  // namespace

namespace {

// Uses the base fixture as it is; the title is shown here without tables or a game's progress
// being loaded.
struct LoadingScreenTest : widget_test::ScreenFixture {};

TEST_F(LoadingScreenTest, TheThemeStartsOnceWhenTheTitleIsShown) {
    AudioManager& audio = engine.scene().CreateObject("AudioManager").AddComponent<AudioManager>();
    UIControllerBasic* title = screens->GetController(UITAG::Loading);
    // Longer than the 30 frames a fade takes before its track starts, so music set off by merely
    // making the screen would have left its clip here.
    for (int i = 0; i < 40; ++i) engine.RunFrame();
    EXPECT_EQ(audio.BackgroundMusic->clip, "") << "made, not yet shown: no music";
    // Gives the title something to empty; the check after Show depends on it.
    audio.AddBGM("Background_SadScene", true);
    title->Show();
    EXPECT_TRUE(audio.PlayList.empty()) << "the title empties the play list";
    std::vector<float> volumes;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        volumes.push_back(audio.BackgroundMusic->volume());
    }
    // volumes[14] follows the fifteenth frame: 1 - 15 / 30 = 0.5. A second fade running beside the
    // first would have brought it lower.
    EXPECT_NEAR(volumes[14], 0.5f, 1e-4) << "one fade, not two";
    EXPECT_EQ(audio.BackgroundMusic->clip, "Audio/Velmora_BGM");
}

}  // namespace
