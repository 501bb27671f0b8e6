// A week-1 save played on a changed week-1 story, as after a content update: a place the story no
// longer has is approximated and the week goes on; a state that cannot be used at all starts the
// week afresh. Either way the rooms answer and nothing reports "Something Wrong".
#include "StoryTestSupport.h"
#include "game/save/SaveSystem.h"

namespace game::test {
namespace {

constexpr std::int32_t kFamily = 2002001;

std::filesystem::path CopyOfFixtures() {
    static int made = 0;
    const auto root = std::filesystem::temp_directory_path() /
                      ("velmora-changed-story-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(root);
    std::filesystem::copy(StoryFixtures(), root, std::filesystem::copy_options::recursive);
    return root;
}

struct ChangedStoryTest : StoryTest {
    ChangedStoryTest() : StoryTest(NewRoot()) {}
    ~ChangedStoryTest() override { std::filesystem::remove_all(Root()); }
    // A copy of the fixtures for each test, which the test may change.
    static const std::filesystem::path& NewRoot() { return root_ = CopyOfFixtures(); }
    static const std::filesystem::path& Root() { return root_; }
    inline static std::filesystem::path root_;
    GameData& data() { return *player().gameData; }
    // Week 1 from a new game up to the family's second choice, saved.
    std::string PlayAndSave() {
        auto& game = session().Start();
        engine().RunFrame();
        game.SwitchGameState(GameState::Gameplay);
        Answer(kFamily, 1);
        engine().RunFrame();  // the story state goes into the progress
        SaveSystem::SaveGame(data());
        return data().StorySaveData->StoryJson.value_or("");
    }
    void Answer(std::int32_t room, std::size_t option) {
        const auto options = Room(room)->GetOptions();
        ASSERT_LT(option, options.size()) << "room " << room;
        Room(room)->SelectOption(options[option]);
    }
    void Week1Story(const std::string& from, const std::string& to) {
        const auto file = Root() / "InkStory" / "Week01.json";
        std::string story = ReadStory("Week01");
        for (std::size_t at = story.find(from); at != std::string::npos; at = story.find(from, at + to.size()))
            story.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary) << story;
    }
    GameController& Reopen() {
        RestartEngine();
        auto& game = session().Start();
        engine().RunFrame();
        return game;
    }
};

TEST_F(ChangedStoryTest, APlaceTheStoryLostIsApproximatedAndTheWeekGoesOn) {
    const std::string state = PlayAndSave();
    ASSERT_NE(state.find("\"cPath\":\"family.0"), std::string::npos) << state;
    // the update renames the gathers' containers: the saved place is gone
    Week1Story("\"g-0\"", "\"g-9\"");
    engine::LogCapture log;
    GameController& game = Reopen();
    EXPECT_EQ(game.gameState(), GameState::Gameplay);
    EXPECT_FALSE(log.Contains("the week starts afresh"));
    ASSERT_NE(Room(kFamily), nullptr);
    ASSERT_FALSE(Room(kFamily)->GetOptions().empty()) << "the saved choice is still there to answer";
    Answer(kFamily, 0);
    engine().RunFrame();
    EXPECT_TRUE(log.Contains("so it was approximated to")) << "the story says where it went on";
    EXPECT_FALSE(log.Contains("Something Wrong"));
}

TEST_F(ChangedStoryTest, AStateThatCannotBeUsedStartsTheWeekAfresh) {
    PlayAndSave();
    {
        GameData broken = data();
        broken.StorySaveData = std::make_shared<StorySaveData>(*broken.StorySaveData);
        broken.StorySaveData->StoryJson = "{\"inkSaveVersion\": 10, \"flows\": 7}";  // of no story
        // what earlier weeks left
        broken.StorySaveData->InkIntegerVariableDict.Set("Aff_Tavo", 4);
        broken.StorySaveData->InkBooleanVariableDict.Set("SeenPoster", true);
        SaveSystem::SaveGame(broken);
    }
    engine::LogCapture log;
    GameController& game = Reopen();
    EXPECT_EQ(game.gameState(), GameState::Gameplay);
    EXPECT_TRUE(log.Contains("the week starts afresh"));
    ASSERT_NE(Room(kFamily), nullptr);
    ASSERT_EQ(Room(kFamily)->GetOptions().size(), 3u) << "the family's first choice again, from the fresh start";
    for (const auto& room : data().MessageList) {
        EXPECT_TRUE(!room->CurrentNode || room->CurrentNode->NodeStatus != NodeStatus::None) << room->ChatRoomID;
    }
    Answer(kFamily, 0);
    Answer(kFamily, 0);
    EXPECT_FALSE(log.Contains("Something Wrong"));
    EXPECT_TRUE(data().StorySaveData && data().StorySaveData->StoryJson) << "the fresh state is what is saved";
    // the variables earlier weeks set are not lost with the state
    const auto tavo = ink().GetStoryVariable("Aff_Tavo");
    ASSERT_TRUE(tavo);
    EXPECT_EQ(tavo->asInt(), 4);
    const auto poster = ink().GetStoryVariable("SeenPoster");
    ASSERT_TRUE(poster);
    EXPECT_TRUE(poster->asBool());
}

}  // namespace
}  // namespace game::test
