#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerController.h"
#include "game/framework/widgets/AudioManager.h"
#include "game/save/SaveSystem.h"
#include "game/screens/home/UIMain.h"
#include "game/tables/TableController.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The home screen from its shipped template over a new game's progress.
struct HomeScreenTest : widget_test::ScreenFixture {
    UIMain* home = nullptr;
    PlayerController* player = nullptr;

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
        for (float t = 0; t < seconds; t += 1.0f / 90) engine.RunFrame();
    }
    std::vector<UITAG> Stack() const {
        std::vector<UITAG> tags;
        for (auto* s : screens->stack()) tags.push_back(s->uiTag);
        return tags;
    }
};

TEST_F(HomeScreenTest, TheLogoFollowsTheLanguage) {
    EXPECT_EQ(home->Logo->sprite.path, "UI/Main/LogoSpriteEN");
    player->gameData->Language = 41;
    home->SetLogo();
    EXPECT_EQ(home->Logo->sprite.path, "UI/Main/LogoSpriteZH");
    EXPECT_EQ(home->PlayerAvatar->sprite.path, "AvatarIcon/Avatar2001001");
}

TEST_F(HomeScreenTest, NothingIsRefreshedOrSavedInTheFirstSecond) {
    player->gameData->Notifications.push_back(std::make_shared<NotificationData>());
    home->NotificationReddot->SetActive(false);
    Run(0.9f);
    EXPECT_FALSE(home->NotificationReddot->activeSelf());
    EXPECT_FALSE(SaveSystem::IsRecord());
    Run(0.2f);
    EXPECT_TRUE(home->NotificationReddot->activeSelf());
    EXPECT_TRUE(SaveSystem::IsRecord()) << "the progress is written once the screen has been up a second";
}

TEST_F(HomeScreenTest, TheRedDotsFollowTheProgress) {
    player->gameData->Notifications.clear();
    player->gameData->PlayerPost.clear();
    home->UpdateReddot();
    EXPECT_FALSE(home->NotificationReddot->activeSelf());
    EXPECT_FALSE(home->PostReddot->activeSelf());
    player->gameData->PlayerPost.push_back(std::make_shared<PostData>());
    home->UpdateReddot();
    EXPECT_TRUE(home->PostReddot->activeSelf());
}

TEST_F(HomeScreenTest, AnOpenAppsButtonIsNotInteractableUntilItCloses) {
    Run(1.1f);
    home->NotificationButton->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::NotificationList}));
    engine.RunFrame();
    EXPECT_FALSE(home->NotificationButton->interactable());
    EXPECT_TRUE(home->SettingButton->interactable());
    screens->CheckCurrentUI()->Close();
    engine.RunFrame();
    EXPECT_TRUE(home->NotificationButton->interactable());
}

// The next-day popup and the newsfeed are both stacked screens: the popup shown first goes under
// the feed; shown again, it takes the feed's place on top.
TEST_F(HomeScreenTest, TheNewsfeedButtonShowsTheNextDayPopupLastOnlyWhenNothingIsUnread) {
    player->gameData->NextDay = true;
    for (auto& post : player->gameData->PostList) post->IsRead = true;
    home->NewsfeedButton->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::NextDayPopup}));
    EXPECT_TRUE(screens->GetController(UITAG::NextDayPopup)->IsShow());
}

TEST_F(HomeScreenTest, WithAnUnreadPostTheFeedOpensWithoutThePopupOnTop) {
    player->gameData->NextDay = true;
    player->gameData->PostList.push_back(std::make_shared<PostData>());
    ASSERT_TRUE(player->IsNewsfeedUnread());
    home->NewsfeedButton->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed}));
    EXPECT_FALSE(screens->GetController(UITAG::NextDayPopup)->IsShow());
}

}  // namespace

namespace {

struct LoadingScreenTest : widget_test::ScreenFixture {};

TEST_F(LoadingScreenTest, TheThemeStartsOnceWhenTheTitleIsShown) {
    AudioManager& audio = engine.scene().CreateObject("AudioManager").AddComponent<AudioManager>();
    UIControllerBasic* title = screens->GetController(UITAG::Loading);
    for (int i = 0; i < 40; ++i) engine.RunFrame();
    EXPECT_EQ(audio.BackgroundMusic->clip, "") << "made, not yet shown: no music";
    audio.AddBGM("Background_SadScene", true);
    title->Show();
    EXPECT_TRUE(audio.PlayList.empty()) << "the title empties the play list";
    std::vector<float> volumes;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        volumes.push_back(audio.BackgroundMusic->volume());
    }
    EXPECT_NEAR(volumes[14], 0.5f, 1e-4) << "one fade, not two";
    EXPECT_EQ(audio.BackgroundMusic->clip, "Audio/Velmora_BGM");
}

}  // namespace
