/*
 * Checks loading, lookups and random draws of the game tables. Tests on the good fixture start
 * with its tables loaded and look up texts in whatever language the fixture's `language` field
 * holds. Tests on BrokenTablesTest work on a private copy of the files, spoil some of them and
 * then load. A failed load must return its error and leave the tables of the earlier load in
 * place. A log capture has to exist before the call whose messages it checks.
 */
#include "TablesSession.h"

#include "engine/platform/Random.h"
#include "game/data/GlobalDefine.h"
#include "game/tables/ResourcesLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace game;
using game::GameSession;
using game::test::TablesSession;
namespace fs = std::filesystem;

namespace {

using TableControllerTest = test::GoodTablesTest;

// The counts mirror the fixture files, so adding a row there means changing the number here.
TEST_F(TableControllerTest, LoadsEveryTable) {
    EXPECT_TRUE(tables.loadError().empty());
    EXPECT_EQ(tables._LocalizationTable.size(), 14u);
    EXPECT_EQ(tables._InkVariableTable.size(), 3u);
    EXPECT_EQ(tables._AccountTable.size(), 4u);
    EXPECT_EQ(tables._PostTable.size(), 3u);
    EXPECT_EQ(tables._PostContextTable.size(), 5u);
    EXPECT_EQ(tables._TriggerTable.size(), 2u);
    EXPECT_EQ(tables._TodoListTable.size(), 2u);
    EXPECT_EQ(tables._TodoListRefTable.size(), 2u);
    EXPECT_EQ(tables._DatingAppTable.size(), 8u);
    EXPECT_EQ(tables._DatingAppInkRefTable.size(), 1u);
    EXPECT_EQ(tables._DatingProfileRefTable.size(), 1u);
    EXPECT_EQ(tables._EndingTable.size(), 3u);
    EXPECT_EQ(tables._AchevementTable.size(), 1u);
    EXPECT_EQ(tables.EmojiAndUnicodeDictionary.at("😂"), "FaceWithTearsOfJoy");
    EXPECT_EQ(tables.EmojiAndUnicodeDictionary.at("❤️"), "RedHeart");

    const TriggerTableData& byNumber = *tables._TriggerTable.Find(19000002);
    EXPECT_EQ(byNumber.TargetType, TriggerType::SPECIAL);
    EXPECT_EQ(byNumber.TriggerType, TriggerType::INKCALLBACK);
    EXPECT_EQ(tables._PostTable.Find(3010400)->TimeStamp, DateTime::Date(2021, 8, 9, 9, 5));
    EXPECT_EQ(tables._DatingAppInkRefTable.Find(16000001)->InkVariable, "DatingMatch_Tavo");
    EXPECT_EQ(tables._TodoListRefTable.Find(15000204)->InkVariable, "TodoWeek02_Tavo");
    EXPECT_EQ(tables._DatingProfileRefTable.Find(16100001)->InkVariable, "DatingMe_NightMarket");
}

TEST_F(TableControllerTest, ReloadingLogsTheEndOfTheTablesAndCountsTheLoad) {
    engine::LogCapture log;
    // SetUp has already loaded once, so this is a second load, and generation must rise by exactly
    // one.
    const auto before = tables.generation();
    ASSERT_TRUE(tables.InitCSV());
    EXPECT_TRUE(log.Contains("End of int bundle csv"));
    EXPECT_EQ(tables.generation(), before + 1);
}

// A language the table lacks and an empty cell both give an empty string, while an unknown id
// gives a visible message with the id in it. Changing `language` takes effect at the next lookup.
TEST_F(TableControllerTest, LocalizedTextInThePlayersLanguage) {
    EXPECT_EQ(tables.GetLocaliztionText(100), "Hello");
    language = 41;
    EXPECT_EQ(tables.GetLocaliztionText(100), "你好");
    EXPECT_EQ(tables.GetLocaliztionText(202), "逗號，和\"引號\"");
    language = 6;
    EXPECT_EQ(tables.GetLocaliztionText(100), "") << "a language the table does not have";
    language = 10;
    EXPECT_EQ(tables.GetLocaliztionText(101), "") << "a row without its English cell";
    EXPECT_EQ(tables.GetLocaliztionText(202), "Comma, and \"quotes\"");
    EXPECT_EQ(tables.GetLocaliztionText(999), "No such string : 999");
}

TEST_F(TableControllerTest, AccountNames) {
    engine::LogCapture log;
    EXPECT_EQ(tables.GetAccountText(GlobalDefine::PlayerAccountID), "Pim");
    EXPECT_EQ(tables.GetAccountText(2003002), "Tainan Today");
    EXPECT_EQ(tables.GetAccountText(5), "No such account : 5");
    EXPECT_TRUE(log.Entries().empty()) << "a missing account is shown, not logged";
}

TEST_F(TableControllerTest, RandomTodoListsAreWellFormedOverManySeeds) {
    // Week 2: fixed options in columns 1 and 3 (column 2 holds 0), five random ones, six in all.
    const std::set<std::int32_t> pool = {15000204, 15000205, 15000206, 15000207, 15000208};
    std::set<std::int32_t> drawn;
    // Each draw takes the two fixed options first and then four of the five random ones, leaving
    // one out. Over 300 seeds a fair draw practically always brings up all five, and since the
    // seeds are fixed a failure can be repeated.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random random(seed);
        auto list = tables.RandomTodoList(2, random);
        ASSERT_EQ(list.size(), 6u);
        EXPECT_EQ(list[0], 15000201);
        EXPECT_EQ(list[1], 15000203);
        EXPECT_EQ(std::set<std::int32_t>(list.begin(), list.end()).size(), 6u) << "seed " << seed;
        for (std::size_t i = 2; i < list.size(); ++i) {
            EXPECT_TRUE(pool.count(list[i])) << list[i];
            drawn.insert(list[i]);
        }
    }
    EXPECT_EQ(drawn, pool) << "every random option comes up";

    engine::Random random(7);
    EXPECT_EQ(tables.RandomTodoList(3, random), (std::vector<std::int32_t>{15000301, 15000302, 15000303}))
        << "fewer options than fixed ones: the fixed ones only";
    // Without a generator argument the draw cannot be repeated, so only the size is checked.
    EXPECT_EQ(tables.RandomTodoList(2).size(), 6u) << "through the platform's generator";
}

TEST_F(TableControllerTest, RandomTodoListOfAWeekWithoutRowIsEmptyAndLogged) {
    engine::LogCapture log;
    // The row id is 15000000 plus a hundred times the week, so week 9 looks for 15000900.
    EXPECT_TRUE(tables.RandomTodoList(9).empty());
    EXPECT_TRUE(log.Contains("No TodoList row 15000900 for week 9"));
}

// Covers three outcomes: an option with a text, an option whose text id 25000204 has no
// localization row, and an id that week 2 does not offer. The second passes on the message of the
// text lookup; the third gives an empty string and a log entry.
TEST_F(TableControllerTest, TodoOptionTexts) {
    engine::LogCapture log;
    EXPECT_EQ(tables.GetTodoOptionContent(2, 15000201), "Help at the stall");
    EXPECT_EQ(tables.GetTodoOptionContent(2, 15000204), "No such string : 25000204");
    EXPECT_EQ(tables.GetTodoOptionContent(2, 42), "");
    EXPECT_TRUE(log.Contains("No text in todo list42"));
}

// The five candidates are one important profile and four others. Seeds 1 to 500 must each keep
// that split and together bring up all eight profiles of the fixture.
TEST_F(TableControllerTest, DatingCandidatesAreFiveDistinctWithOneImportant) {
    std::set<std::int32_t> important, seen;
    for (const auto& [id, row] : tables._DatingAppTable) {
        if (row.IsImportant) important.insert(id);
    }
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        engine::Random random(seed);
        auto list = tables.GetDatingAppCandidate(random);
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(std::set<std::int32_t>(list.begin(), list.end()).size(), 5u) << "seed " << seed;
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](std::int32_t id) { return important.count(id) > 0; }), 1)
            << "seed " << seed;
        for (auto id : list) {
            EXPECT_TRUE(tables._DatingAppTable.Contains(id));
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), 8u) << "every profile comes up";
}

TEST_F(TableControllerTest, DatingCandidatesFromATooSmallTableStillDistinct) {
    engine::LogCapture log;
    // Replaces the loaded table in memory. Both rows have False for IsImportant, hence the 0 and 2
    // in the log. The draw returns the profiles there are and does not repeat one to reach five.
    tables._DatingAppTable = CSVReader<DatingAppTableData>::CreateTable(
        {"DatingApp", "h\r\n1,0,0,False,True\r\n2,0,0,False,True\r\n"});
    engine::Random random(3);
    auto list = tables.GetDatingAppCandidate(random);
    // The test leaves the order of the draw open, so the list is sorted before comparing.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(log.Contains("DatingApp table needs one important and four other profiles, has 0 and 2"));
}

// A broken table set: the good fixture with one file replaced or removed.
struct BrokenTablesTest : ::testing::Test {
    fs::path root = test::FreshTempDir("tables");
    void SetUp() override { fs::copy(test::GoodTables(), root, fs::copy_options::recursive); }
    void TearDown() override { fs::remove_all(root); }
    // Takes the table name without .csv and overwrites the whole file. When a session already
    // exists, the tests call Rescan on its resources before loading again.
    void Replace(const std::string& table, const std::string& text) {
        test::WriteFile(root / "CSV" / (table + ".csv"), text);
    }
};

TEST_F(BrokenTablesTest, AMissingTableStopsTheLoading) {
    fs::remove(root / "CSV" / "Trigger.csv");
    GameSession run{TablesSession(root)};
    engine::LogCapture log;
    TableLoadResult result = run.tables().InitCSV();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Table \"Trigger\": CSV not found : Trigger");
    EXPECT_EQ(run.tables().loadError(), result.error);
    EXPECT_TRUE(log.Contains("CSV not found : Trigger"));
    EXPECT_FALSE(log.Contains("End of int bundle csv"));
    EXPECT_TRUE(run.tables()._LocalizationTable.empty()) << "nothing of a failed load is kept";
}

TEST_F(BrokenTablesTest, AMalformedTableKeepsThePreviousLoadWhole) {
    GameSession run{TablesSession(root)};
    TableController& tables = run.tables();
    ASSERT_TRUE(tables.InitCSV());
    const auto generation = tables.generation();
    Replace("DatingApp", "Id,AccountID,DescID,IsImportant,IsMatch\r\n16000001,2001002,26000001,False,True\r\n"
                         "16000002,2001003,26000002,Ja,True\r\n");
    Replace("Account", "Id\r\n1,2,3,Main,x,0\r\n");  // fine, but read before the broken one
    run.engine().resources().Rescan();
    TableLoadResult result = tables.InitCSV();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Table \"DatingApp\", line 3, column 3: expected True or False: \"Ja\"");
    EXPECT_EQ(tables.generation(), generation);
    // The new Account file has one row. Had the loader stored each table as soon as it was read,
    // the size here would be 1.
    EXPECT_EQ(tables._AccountTable.size(), 4u) << "the earlier tables are not replaced either";
    EXPECT_EQ(tables._DatingAppTable.size(), 8u);
}

TEST_F(BrokenTablesTest, TheSameEmojiTwiceIsAnError) {
    GameSession run{TablesSession(root)};
    TableController& tables = run.tables();
    ASSERT_TRUE(tables.InitCSV());
    const auto generation = tables.generation();
    Replace("Emoji", "Id,Emoji,PrefabName,CodePoints\r\n1,😂,A,1F602\r\n2,🦐,B,1F990\r\n3,😂,C,1F602\r\n");
    run.engine().resources().Rescan();
    TableLoadResult result = tables.InitCSV();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Table \"Emoji\", line 4, column 1: emoji already in an earlier row: \"😂\"");
    EXPECT_EQ(tables.generation(), generation) << "the Emoji table is part of the load";
    EXPECT_EQ(tables.EmojiAndUnicodeDictionary.at("😂"), "FaceWithTearsOfJoy");
    // Reading the emoji table on its own must also fail and leave the dictionary as it was.
    EXPECT_FALSE(tables.SetEmojiUnicodeTable());
    EXPECT_EQ(tables.EmojiAndUnicodeDictionary.size(), 2u);
}

TEST_F(BrokenTablesTest, ATableWithoutRowsIsAnErrorThatSaysWhy) {
    // Without a CR LF the whole text counts as the header line. The first case has LF line ends
    // and gets the hint about them; the last has no line end at all and is reported like a bare
    // header.
    const std::pair<std::string, std::string> cases[] = {
        {"Id,Name\n2002001,Ava\n", "Table \"Account\": no rows: line ends are LF; tables need CR LF"},
        {"Id,AccountID,Name,Frame,Avatar,Follow\r\n", "Table \"Account\": no rows below the header"},
        {std::string("\x8f\x01\xfe,\x07\x9a\"\x11", 8), "Table \"Account\": no rows below the header"},
    };
    for (const auto& [text, error] : cases) {
        Replace("Account", text);
        GameSession run{TablesSession(root)};
        TableLoadResult result = run.tables().InitCSV();
        EXPECT_FALSE(result) << error;
        EXPECT_EQ(result.error, error);
    }
    Replace("Account", "Id,AccountID,Name,Frame,Avatar,Follow\r\n");
    // Account is made good again so that Emoji is the only broken table. The file is already
    // there, so copy_file would throw without overwrite_existing.
    fs::copy_file(test::GoodTables() / "CSV" / "Account.csv", root / "CSV" / "Account.csv", fs::copy_options::overwrite_existing);
    Replace("Emoji", "Id,Emoji,PrefabName,CodePoints\n1,x,A,1F602\n");
    GameSession run{TablesSession(root)};
    EXPECT_EQ(run.tables().InitCSV().error, "Table \"Emoji\": no rows: line ends are LF; tables need CR LF");
}

TEST(ResourcesLoader, MissingClipsAndTablesAreLoggedByName) {
    GameSession run{TablesSession(test::GoodTables())};
    engine::LogCapture log;
    EXPECT_FALSE(ResourcesLoader::LoadCSV("Nope"));
    EXPECT_TRUE(log.Contains("CSV not found : Nope"));
    EXPECT_FALSE(ResourcesLoader::LoadAudio("Theme"));
    EXPECT_TRUE(log.Contains("Audio clip not found : Theme"));
    auto click = ResourcesLoader::LoadAudio("click");
    ASSERT_TRUE(click);
    // path keeps the spelling that was asked for, while file has the name on disk, Click.wav.
    EXPECT_EQ(click->path, "Audio/click");
    EXPECT_EQ(click->file.filename(), "Click.wav");
    auto account = ResourcesLoader::LoadCSV("account");
    ASSERT_TRUE(account) << "names are matched without regard to letter case";
    EXPECT_EQ(account->name, "account");
}

}  // namespace
