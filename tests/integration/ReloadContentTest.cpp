// The writer's reload in a --debug run: the tables and the current week's story are read from
// disk again and the progress stays where it was.
#include "StoryTestSupport.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The process id keeps test runs going on at the same time apart. Within one process each call
// gives the same path, which is what lets the fixture work it out twice.
fs::path CopyPath() { return fs::temp_directory_path() / ("velmora-reload-" + std::to_string(::getpid())); }

// Whatever an earlier test or run left is removed first, since fs::copy without an overwrite
// option fails on a file that already exists.
fs::path CopyOfFixtures() {
    const fs::path copy = CopyPath();
    fs::remove_all(copy);
    fs::copy(StoryFixtures(), copy, fs::copy_options::recursive);
    return copy;
}

// Changes only the first match. Binary mode keeps "\r\n" as it is on disk, so patterns can include
// line ends. When the text is absent the ASSERT leaves just this function: the file stays
// untouched and the calling test runs on, marked as failed.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    ASSERT_NE(s.find(from), std::string::npos) << file;
    s.replace(s.find(from), from.size(), to);
    std::ofstream(file, std::ios::binary) << s;
}

struct ReloadContentTest : StoryTest {
    // The base is constructed before root, so the path cannot come from that member here.
    ReloadContentTest() : StoryTest(CopyOfFixtures()) {}
    ~ReloadContentTest() override { fs::remove_all(root); }
    const fs::path root = CopyPath();
};

constexpr std::int32_t kFamily = 2002001;

TEST_F(ReloadContentTest, ReadsTheTablesAndTheWeeksStoryAgainAndKeepsTheProgress) {
    auto& game = session().Start();
    engine().RunFrame();
    game.SwitchGameState(GameState::Gameplay);
    // This reference is read again after the reload, so the test relies on ReloadContent keeping
    // the same GameData object.
    GameData& data = *player().gameData;
    const auto options = Room(kFamily)->GetOptions();
    ASSERT_FALSE(options.empty());
    Room(kFamily)->SelectOption(options[0]);
    // Taken after the answer, so a week started afresh would not pass for kept progress.
    const std::size_t history = Room(kFamily)->HistoryMessage.size();
    const std::int32_t current = Room(kFamily)->CurrentNode->NodeID;
    const std::size_t rooms = data.MessageList.size();
    ASSERT_TRUE(ink().StorySaveData->InteractionTriggerDict);
    const std::size_t interactions = ink().StorySaveData->InteractionTriggerDict->size();

    Replace(root / "CSV" / "Localization.csv", "100,你好,Hello\r\n", "100,你好,Hello again\r\n");
    EXPECT_TRUE(player().ReloadContent().ok);
    EXPECT_EQ(tables().GetLocaliztionText(100), "Hello again");
    EXPECT_EQ(data.StroyDay, 1);
    EXPECT_EQ(data.MessageList.size(), rooms);
    EXPECT_EQ(Room(kFamily)->HistoryMessage.size(), history);
    EXPECT_EQ(Room(kFamily)->CurrentNode->NodeID, current);
    ASSERT_TRUE(ink().StorySaveData->InteractionTriggerDict) << "the week's side flows still answer";
    EXPECT_EQ(ink().StorySaveData->InteractionTriggerDict->size(), interactions);
    EXPECT_EQ(ink().GetStoryVariable("Achievement_LostAndFound")->asBool(), true) << "the story goes on from its state";
    // A reload that attached its handler again without detaching the old one would give 2.
    EXPECT_EQ(player().AttachedHandlerCount(), 1u);

    // A table that no longer loads keeps the previous load and says why.
    Replace(root / "CSV" / "Account.csv", "\r\n2", "\r\nnot-a-number,2");
    // The first row starting with 2 now has text in its first cell and its old cells moved one to
    // the right.
    const TableLoadResult broken = player().ReloadContent();
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("Account"), std::string::npos) << broken.error;
    // The previous load is the first reload, hence not the original "Hello".
    EXPECT_EQ(tables().GetLocaliztionText(100), "Hello again");
    EXPECT_EQ(Room(kFamily)->CurrentNode->NodeID, current);
}

}  // namespace
}  // namespace game::test
