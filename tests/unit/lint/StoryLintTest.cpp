// story-lint on the broken-content fixture: every rule fires on its case, at its line, and nothing
// else fires; --fix-text writes the English column from the stories; the next free ids of a room.
#include "Content.h"
#include "TextSync.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/ScreenTypes.h"
#include "game/base/LanguageCode.h"
#include "game/core/GameSession.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path Fixture() { return fs::path(VELMORA_FIXTURES) / "lint"; }

// Binary mode keeps the \r\n line ends, which the byte-for-byte comparisons below depend on. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture (or a copy of it) read and linted as story-lint does.
class LintRun {
public:
    // The order matters. The session comes first because the UI system uses its engine's resources
    // and the canvas is made in its scene. ReadContent assigns the whole of content, so the
    // pointers to the templates, canvas and tables are set after it; set earlier, they would be
    // overwritten.
    explicit LintRun(const fs::path& root) {
        engine::Log::SetConsole(false);
        session_ = std::make_unique<game::GameSession>(game::GameSessionConfig{.resourceRoot = root / "resources"});
        content = lint::ReadContent(root / "resources", root / "content");
        ui_ = std::make_unique<engine::ui::UiSystem>(session_->engine().resources(), engine::ui::UiConfig{});
        game::RegisterScreenTypes(ui_->templates());
        content.templates = &ui_->templates();
        content.canvas = &ui_->CreateCanvas(session_->engine().scene(), "Canvas").gameObject();
        tables = &session_->tables();
        // content.tables stays null when the tables fail to load, while the member tables is set
        // either way, so that a test can still ask it for loadError().
        if (tables->InitCSV()) content.tables = tables;
    }
    // The UI system goes before the session whose engine resources and scene it was built on.
    ~LintRun() {
        ui_.reset();
        session_.reset();
    }
    // Collects into a new list on each call, so repeated runs do not add up.
    lint::Diagnostics Lint() const {
        lint::Diagnostics out;
        lint::LintAll(content, out);
        return out;
    }

    lint::Content content;
    game::TableController* tables = nullptr;

private:
    std::unique_ptr<game::GameSession> session_;
    std::unique_ptr<engine::ui::UiSystem> ui_;
};

using Found = std::multiset<std::tuple<std::string, std::string, int>>;  // rule, file name, line

Found Entries(const lint::Diagnostics& out) {
    Found found;
    for (const lint::Diagnostic& d : out.entries()) found.emplace(d.rule, fs::path(d.file).filename().string(), d.line);
    return found;
}

TEST(StoryLint, EveryRuleFiresOnItsCaseOfTheBrokenFixtureAndNothingElseDoes) {
    const LintRun run(Fixture());
    // Some rules need the tables, "speaker" among them, so without them the comparison below would
    // only give a long list of missing findings.
    ASSERT_NE(run.content.tables, nullptr) << "the fixture's tables load";
    // The comparison is exact both ways: a missing, extra or doubled finding fails. The numbers
    // are lines of the fixture files, so inserting a line there shifts every entry after it.
    const Found expected = {
        // lines and choices (content/Week01.ink)
        {"tag-count", "Week01.ink", 19},
        {"tag-type", "Week01.ink", 20},
        {"option-hidden", "Week01.ink", 21},
        {"node-id", "Week01.ink", 22},
        {"text-id", "Week01.ink", 23},
        {"speaker", "Week01.ink", 24},
        {"picture", "Week01.ink", 25},
        {"mentions", "Week01.ink", 26},
        {"room", "Week01.ink", 27},
        {"emoji-line", "Week01.ink", 28},
        {"choice-brackets", "Week01.ink", 34},
        {"choice-speaker", "Week01.ink", 35},
        {"choice-room", "Week01.ink", 36},
        {"wait", "Week01.ink", 48},
        {"picture", "Week01.ink", 49},  // words on it, no English variant
        // ids and texts
        {"node-id-unique", "Week01.ink", 29},
        {"text-id-unique", "Week01.ink", 30},
        {"text-missing", "Week01.ink", 31},
        {"english-text", "Localization.csv", 21},
        // the shape of a week
        {"file-tag", "Week01.ink", 3},
        {"file-tag", "Week01.ink", 4},  // the post comes with the day start
        {"file-tag", "Week01.ink", 4},  // and shares its id with the Like of line 2
        {"week-var", "Week01.ink", 8},
        {"day-end", "Week01.ink", 32},
        {"day-end", "Week01.ink", 43},  // a line after its thread is counted done
        {"thread-end", "Week01.ink", 42},
        {"ending-vars", "Week01.ink", 1},
        // tables and triggers
        {"trigger-target", "Trigger.csv", 5},
        {"trigger-event", "Trigger.csv", 6},
        {"trigger-cycle", "Trigger.csv", 7},
        {"day-start", "Trigger.csv", 1},
        {"day-end-rule", "InkVariable.csv", 3},
        {"app-week", "InkVariable.csv", 4},
        {"ink-variable", "InkVariable.csv", 5},
        {"todo-row", "TodoList.csv", 2},
        {"dating-row", "DatingApp.csv", 1},
        {"picture", "DatingApp.csv", 2},  // a warning: the app shows its default photo
        {"ending-row", "Ending.csv", 3},
        {"achievement", "Achievement.csv", 3},
        {"account", "Account.csv", 4},
        {"post", "Post.csv", 3},
        {"player-post", "Post.csv", 4},
        // screens
        {"template", "Broken.json", 1},
        {"screen-parts", "TextPopup.json", 1},
    };
    const lint::Diagnostics out = run.Lint();
    EXPECT_EQ(Entries(out), expected) << out.Text();
    EXPECT_TRUE(out.HasErrors());
}

TEST(StoryLint, MessagesTakeTheCompilerFormAndJson) {
    const LintRun run(Fixture());
    lint::Diagnostics out = run.Lint();
    out.Sort();
    const std::string text = out.Text();
    EXPECT_NE(text.find("Week01.ink:19:7: tag-count: line \"Seven\" has 7 tags"), std::string::npos) << text;
    const std::string json = out.Json();
    EXPECT_NE(json.find("\"rule\": \"tag-count\""), std::string::npos);
    EXPECT_NE(json.find("\"line\": 19, \"column\": 7"), std::string::npos);
    // In the JSON text the quotes must appear as \"Seven\"; the extra backslashes belong to the
    // C++ literal.
    EXPECT_NE(json.find("\\\"Seven\\\""), std::string::npos) << "quotes in messages are escaped";
}

TEST(StoryLint, FixTextWritesTheEnglishColumnFromTheStoriesAndKeepsTheRest) {
    // The process id keeps test processes that run at the same time out of each other's copy. A
    // leftover directory of the same name is removed before copying.
    const fs::path copy = fs::temp_directory_path() / ("velmora-lint-copy-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(Fixture(), copy, fs::copy_options::recursive);
    const fs::path csv = copy / "resources" / "CSV" / "Localization.csv";
    const std::string before = ReadFile(csv);
    {
        // The fix writes the file on disk, and this run's tables were loaded before that, so each
        // later step builds a new LintRun to read the result.
        const LintRun run(copy);
        std::string error;
        const lint::TextFix fix = lint::FixEnglishColumn(run.content, csv, &error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(fix.changed, 1);  // 50101016: "Different" -> "Changed"
        EXPECT_EQ(fix.added, 1);    // 50101015, which the table lacked
        // The added row has an English text but an empty Chinese cell, and its id is reported
        // here.
        EXPECT_EQ(fix.noChinese, std::vector<std::int32_t>{50101015});
    }
    // The expected file is the original bytes with one row edited and one appended, so a fix that
    // reordered rows, changed line ends or requoted other cells would fail.
    std::string expected = before;
    const std::string old = "50101016,改了,Different\r\n";
    expected.replace(expected.find(old), old.size(), "50101016,改了,Changed\r\n");
    expected += "50101015,,Untold\r\n";
    EXPECT_EQ(ReadFile(csv), expected);

    // A changed ink line changes its English cell; a mention's name becomes its placeholder; a
    // switch's case line is the text after its label.
    const fs::path week = copy / "content" / "Week01.ink";
    std::string story = ReadFile(week);
    // Both cases bring ids the table lacks. Their labels "1:" and "else:" must not reach the
    // cells, which are expected to read Played and Rested.
    story += "=== switch_w01 ===\n{ 1:\n- 1: Played #Text #40190010 #50190010 #2001002 #None #None #None #2001002\n"
             "- else: Rested #Text #40190011 #50190011 #2001002 #None #None #None #2001002\n}\n-> END\n";
    // Replaces just the five letters of "Hello" and leaves the tags behind them. The new text has
    // a comma and quotes to exercise the CSV quoting.
    story.replace(story.find("Hello #Text"), 5, "Hello, \"Tavo\"");
    // 64 is the length of the searched text. Only the last tag differs, 2009999 becoming 2001002,
    // and with it the name Tavo is expected to turn into {0}.
    story.replace(story.find("Hey Tavo #Text #40101010 #50101010 #2001002 #None #None #2009999"), 64,
                  "Hey Tavo #Text #40101010 #50101010 #2001002 #None #None #2001002");
    // The temporary stream closes at the end of this statement, so the story is fully on disk
    // before the next LintRun reads it.
    std::ofstream(week, std::ios::binary) << story;
    {
        const LintRun run(copy);
        const lint::TextFix fix = lint::FixEnglishColumn(run.content, csv, nullptr);
        EXPECT_EQ(fix.changed, 2);
        // The added rows are the two switch cases. Rows written by the first fix already match
        // their stories and are not counted again.
        EXPECT_EQ(fix.added, 2);
    }
    const std::string after = ReadFile(csv);
    EXPECT_NE(after.find("50190010,,Played\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("50190011,,Rested\r\n"), std::string::npos) << after;
    // A cell with a comma or quotes is put in quotes and its inner quotes are doubled: Hello,
    // "Tavo" is stored as "Hello, ""Tavo""".
    EXPECT_NE(after.find("50101001,哈囉,\"Hello, \"\"Tavo\"\"\"\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("50101010,嘿 {0},Hey {0}\r\n"), std::string::npos) << after;
    {
        const LintRun run(copy);
        // Reads the written cell back through the game's own table loader, which must undo the
        // quoting.
        EXPECT_EQ(run.tables->_LocalizationTable.Find(50101001)->Text(game::LanguageCode::English)[0], "Hello, \"Tavo\"");
    }
    fs::remove_all(copy);
}

TEST(StoryLint, ATableThatDoesNotLoadIsReportedAtItsCellAndTheStoriesAreStillRead) {
    const fs::path copy = fs::temp_directory_path() / ("velmora-lint-table-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(Fixture(), copy, fs::copy_options::recursive);
    const fs::path account = copy / "resources" / "CSV" / "Account.csv";
    std::string text = ReadFile(account);
    // 16 is the length of "2001002,62001002". The x makes the second cell unreadable as a number
    // while the id before it stays good, hence column 2 in the check below.
    text.replace(text.find("2001002,62001002"), 16, "2001002,x62001002");
    std::ofstream(account, std::ios::binary) << text;
    {
        const LintRun run(copy);
        ASSERT_EQ(run.content.tables, nullptr);
        lint::Diagnostics out;
        // Must come before LintAll, because the check on entries().front() expects the table error
        // to be the first entry.
        lint::ReportTableError(run.content, run.tables->loadError(), out);
        lint::LintAll(run.content, out);
        const Found found = Entries(out);
        EXPECT_EQ(found.count({"table", "Account.csv", 3}), 1u) << out.Text();
        EXPECT_EQ(out.entries().front().column, 2) << "the cell after the id";
        EXPECT_EQ(found.count({"tag-count", "Week01.ink", 19}), 1u) << "the stories are still linted";
        EXPECT_EQ(found.count({"speaker", "Week01.ink", 24}), 0u) << "no account is checked without the tables";
    }
    fs::remove_all(copy);
}

TEST(StoryLint, NextFreeIdsOfARoomFollowItsThreadOrOpenANewOne) {
    const LintRun run(Fixture());
    // This room already has thread 01, so its numbering goes on there: 40101017 is thread 01,
    // number 017, and 40101104 is the same thread's choice number 104.
    const lint::NextIds tavo = lint::NextFreeIds(run.content, 1, 2001002);
    EXPECT_EQ(tavo.thread, 1);
    EXPECT_EQ(tavo.line, 40101017);
    EXPECT_EQ(tavo.choice, 40101104);
    const lint::NextIds fresh = lint::NextFreeIds(run.content, 1, 2001003);
    // Taking the highest thread plus one would give 91 because of the side flow. The new thread 03
    // starts its lines at 001 and its choices at 101, giving 40103001 and 40103101.
    EXPECT_EQ(fresh.thread, 3) << "threads 01 and 02 are taken; 90 is a side flow";
    EXPECT_EQ(fresh.line, 40103001);
    EXPECT_EQ(fresh.choice, 40103101);
}

}  // namespace
