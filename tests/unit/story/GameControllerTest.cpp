// Start-up with and without a saved game, the volumes, and the two restart forms, after which each
// of the player controller's three story handlers is attached exactly once.
#include "StoryTestSupport.h"
#include "game/core/GameRestart.h"
#include "game/base/SoundVolumeTarget.h"
#include "game/save/SaveSystem.h"

namespace game::test {
namespace {

// Records both kinds of call in one list, 'm' for music and 'e' for effects, so that a single
// comparison checks the values and their order.
struct Volumes : SoundVolumeTarget {
    std::vector<std::pair<char, float>> calls;
    void UpdateBGMVolume(float v) override { calls.push_back({'m', v}); }
    void UpdateEffectVolume(float v) override { calls.push_back({'e', v}); }
};

struct GameControllerTest : StoryTest {
    // The recorder is attached after the session has started and before its first frame, so a
    // volume call made inside session().Start() would not be recorded.
    GameController& Start() {
        auto& game = session().Start();
        game.SetSoundVolumeTarget(&volumes);
        engine().RunFrame();
        return game;
    }
    std::vector<UITAG> Shown() { return UIController::Instance()->ShownSinceClear(); }
    // One story event of each kind; returns how many times the player controller's handlers ran.
    void RaiseEachEvent() {
        ink().GlobalVariableChangedEvent.Invoke(
            ink(), GlobalVarChangedEventArgs(TriggerType::INKCALLBACK, 18000999, "x", 1, std::nullopt));
        // Eight tags are what a story line needs. The node is then given its status by hand,
        // because no story runs here to set it.
        auto node = InkManager::ParseTags({"Text", "49999001", "1", "2001001", "None", "None", "None", "777"});
        node->NodeStatus = NodeStatus::WatiForChoice;
        ink().WaitingCompleteCallbackEvent.Invoke(ink(), WaitingCompleteEventArgs(node));
        ink().AchievementChangedCallbackEvent.Invoke(ink(), AchievementEventArgs("Achievement_Units"));
    }
    Volumes volumes;
};

TEST_F(GameControllerTest, ANewGameWaitsOnTheLoadingScreen) {
    GameController& game = Start();
    EXPECT_EQ(game.gameState(), GameState::Loading);
    EXPECT_EQ(Shown(), (std::vector<UITAG>{UITAG::Loading}));
    EXPECT_TRUE(volumes.calls.empty()) << "a new game sets no volume";
    EXPECT_TRUE(player().gameData->Music);
    game.SwitchGameState(GameState::Gameplay);
    // Reading the list does not clear it: Loading from the start is still at its head, followed by
    // what the switch to Gameplay showed.
    EXPECT_EQ(Shown(), (std::vector<UITAG>{UITAG::Loading, UITAG::Main, UITAG::Newsfeed, UITAG::PushNotification}));
}

TEST_F(GameControllerTest, ASavedGameOpensTheGameAndRestoresItsWeek) {
    {
        // The save has to exist before Start(), since start-up decides by it whether to wait on
        // the loading screen or go straight to the game.
        GameData saved;
        saved.StroyDay = 1;
        saved.Music = false;
        saved.SoundEffect = true;
        SaveSystem::SaveGame(saved);
    }
    GameController& game = Start();
    EXPECT_EQ(game.gameState(), GameState::Gameplay);
    EXPECT_EQ(Shown(), (std::vector<UITAG>{UITAG::Main, UITAG::Newsfeed, UITAG::PushNotification}));
    // A switched-off setting becomes volume 0 and a switched-on one 100, with music set before
    // effects.
    EXPECT_EQ(volumes.calls, (std::vector<std::pair<char, float>>{{'m', 0.0f}, {'e', 100.0f}}));
    // the save holds no story state to go on from: its week starts afresh, its rooms filled
    EXPECT_FALSE(player().gameData->MessageList.empty());
    EXPECT_TRUE(ink().StorySaveData->StoryJson.has_value());
    EXPECT_EQ(player().AttachedHandlerCount(), 1u);
}

TEST_F(GameControllerTest, EitherRestartLeavesEachStoryHandlerAttachedOnce) {
    GameController& game = Start();
    game.SwitchGameState(GameState::Gameplay);
    GameRestart::NewGame();
    EXPECT_EQ(game.gameState(), GameState::Loading) << "a new game's first rules run while loading";
    // The screens shown before the restart are gone from the list, so the restart begins a new
    // one.
    EXPECT_EQ(Shown(), (std::vector<UITAG>{UITAG::Loading}));
    EXPECT_FALSE(SaveSystem::IsRecord());
    GameData progress = *player().gameData;
    // The story's state is held by the story manager, so it is put into the copied game data
    // before that copy is loaded.
    progress.StorySaveData = ink().SaveStory();
    GameRestart::Load(progress);
    EXPECT_EQ(game.gameState(), GameState::Gameplay);
    EXPECT_TRUE(SaveSystem::IsRecord());
    // A handler left over from before a restart would make this 2, and one that was not attached
    // again would make it 0.
    for (auto* event : {&ink().GlobalVariableChangedEvent}) EXPECT_EQ(event->size(), 1u);
    EXPECT_EQ(ink().WaitingCompleteCallbackEvent.size(), 1u);
    EXPECT_EQ(ink().AchievementChangedCallbackEvent.size(), 1u);

    // One event of each kind reaches its handler once.
    const std::size_t rooms = player().gameData->MessageList.size();
    // Both counts are taken just before the events, so the checks measure only what the events
    // add, whatever the new week has already filed. A handler attached twice would add too much.
    const std::size_t notes = player().gameData->Notifications.size();
    RaiseEachEvent();
    EXPECT_EQ(player().gameData->MessageList.size(), rooms + 1) << "the released line opened one room";
    EXPECT_EQ(player().gameData->Notifications.size(), notes + 3) << "the room's message and two achievements";
}

}  // namespace
}  // namespace game::test
