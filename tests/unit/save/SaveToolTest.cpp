// savetool as a user runs it: decode and encode a progress, and the store's keys.
#include "SaveTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "game/save/SaveFormat.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The result of one run. The status stays -1 unless the command exited normally, so it cannot be
// mistaken for an exit code.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the built savetool binary through the shell, with its three standard streams redirected to
// files in a folder made for the one test. The folder goes when the fixture is destroyed.
class SaveToolTest : public ::testing::Test {
protected:
    fs::path dir_ = game::test::FreshSaveDir("tool");
    ~SaveToolTest() override { fs::remove_all(dir_); }

    // The arguments go to the shell unquoted, so one string can hold a command, a key and options.
    // Every call overwrites the three files, which is why the output is copied into the result.
    ToolRun Tool(const std::string& args, const std::string& input = "") {
        // The temporary stream is destroyed at the end of this statement. That flushes and closes
        // the file before the tool opens it.
        std::ofstream(dir_ / "in", std::ios::binary) << input;
        const std::string command = std::string(VELMORA_BIN_DIR) + "/savetool " + args + " <" + (dir_ / "in").string() +
                                    " >" + (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
        ToolRun run;
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code itself, so the code has to be taken
        // out with the wait macros.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Slurp(dir_ / "out");
        run.err = Slurp(dir_ / "err");
        return run;
    }
    // Reads in binary, so line ends stay as the tool wrote them. A file that cannot be opened
    // gives an empty text.
    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SaveToolTest, DecodeGivesJsonThatEncodesToTheSameText) {
    game::GameData data;
    data.Init(41);
    data.StroyDay = 3;
    data.SaveTime = game::DateTime::Date(2026, 12, 23, 10, 30);
    // The values from here on are ones a JSON round trip could lose: an empty text, a key whose
    // value is absent, a false entry and a text that contains quotes itself.
    auto post = std::make_shared<game::PostData>();
    post->ID = 3000101;
    post->EmojiFileName = "";
    post->CommentEmojiFileName.Set(4, std::nullopt);
    data.PostList.push_back(post);
    data.StorySaveData = std::make_shared<game::StorySaveData>();
    data.StorySaveData->InkBooleanVariableDict.Set("abc", false);
    data.StorySaveData->StoryJson = "{\"flows\":{}}";
    const std::string text = game::SaveFormat::Encode(data);

    // The line end mimics a piped text. The tool takes it off, as the decoder accepts nothing
    // after the Base64.
    ToolRun decoded = Tool("decode", text + "\n");
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_NE(decoded.out.find("\"StroyDay\": 3"), std::string::npos) << decoded.out;
    EXPECT_NE(decoded.out.find("\"EmojiFileName\": \"\""), std::string::npos) << "an empty text is kept";
    ToolRun encoded = Tool("encode", decoded.out);
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    // Comparing the encoded text covers every field it holds, including those the two searches
    // above do not look at.
    EXPECT_EQ(encoded.out, text + "\n");

    // Standard input is empty in this run, so the same output shows that the text was taken from
    // the argument.
    ToolRun fromArgument = Tool("decode " + text);
    EXPECT_EQ(fromArgument.out, decoded.out);
}

TEST_F(SaveToolTest, BadInputSaysWhatIsWrongAndExitsTwo) {
    const std::pair<std::string, std::string> cases[] = {
        {"decode", "GAM"},                                     // not Base64
        {"decode", "GgEA"},                                    // StroyDay with the wrong wire type
        {"encode", "{\"Stroy\": 1}"},                          // no such field
        {"encode", "{\"Flags\": [{\"key\": 1}, {\"key\": 1}]}"},  // a key twice
    };
    for (const auto& [command, input] : cases) {
        ToolRun run = Tool(command, input);
        EXPECT_EQ(run.status, 2) << input;
        // Nothing may reach standard output on a failure, or the next command in a pipe would take
        // it for a result.
        EXPECT_TRUE(run.out.empty()) << input;
        EXPECT_NE(run.err.find("savetool: standard input: "), std::string::npos) << run.err;
    }
    // The text decodes to the bytes 1A 01 00. The first is 3 * 8 + 2, which is field 3 with wire
    // type 2, and StroyDay is not stored with that type.
    EXPECT_NE(Tool("decode", "GgEA").err.find("StroyDay (field 3) has the wrong wire type"), std::string::npos);
}

TEST_F(SaveToolTest, EmptyOrDeeplyNestedInputIsRefusedWithWhereItStopped) {
    // Once the line end is off, nothing is left. Zero bytes could pass for a progress with default
    // values, so the tool has to refuse them itself.
    ToolRun empty = Tool("decode", "\n");
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.out.empty()) << "no default progress for no input";

    // Reading stops at the nesting limit, with the place, in memory of the input's order.
    ToolRun deep = Tool("encode", "{\"PostList\":" + std::string(5'000'000, '['));
    EXPECT_EQ(deep.status, 2);
    // The text before the brackets fills 12 columns, so the first bracket stands in column 13 and
    // column 45 is the 33rd of them. The millions that follow are never descended into.
    EXPECT_NE(deep.err.find("line 1, column 45: nesting deeper than 32"), std::string::npos) << deep.err;
}

TEST_F(SaveToolTest, SetTakesAPipedLineAndKeepsTheKeysType) {
    const fs::path data = dir_ / "data";
    {
        // The inner block closes the store before the tool runs, since a set is refused while
        // another holder has it open.
        engine::Prefs prefs(data);
        prefs.SetInt("RecordMax", 3);
    }
    const std::string at = " --data " + data.string();
    ToolRun encoded = Tool("encode", "{\"StroyDay\": 4}");
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    ASSERT_TRUE(encoded.out.ends_with("\n"));
    // The line end has to come off before the text is checked and stored. The comparison below
    // expects the encoded text without it.
    EXPECT_EQ(Tool("set Save" + at, encoded.out).status, 0) << "encode | set Save";
    EXPECT_EQ(Tool("set RecordMax" + at, "5\n").status, 0) << "echo 5 | set RecordMax";
    // The key already holds an integer, so its stored type decides how the input is read.
    const ToolRun notNumber = Tool("set RecordMax" + at, "five\n");
    EXPECT_EQ(notNumber.status, 2);
    EXPECT_NE(notNumber.err.find("holds an integer"), std::string::npos) << notNumber.err;
    EXPECT_EQ(Tool("set Save" + at, "not a progress\n").status, 2);
    {
        engine::Prefs prefs(data);
        // Both refused inputs came after the good ones, so these values also show that a refused
        // set leaves the store as it was.
        EXPECT_EQ(prefs.GetString("Save"), encoded.out.substr(0, encoded.out.size() - 1));
        ASSERT_TRUE(game::SaveFormat::Decode(prefs.GetString("Save")).data) << "the game reads what was set";
        EXPECT_EQ(prefs.GetInt("RecordMax"), 5);
        // Read as a text, an integer key gives the empty fallback. A set that had stored "5" as
        // text would return one character.
        EXPECT_FALSE(prefs.GetString("RecordMax", "").size()) << "still an integer";
    }
}

TEST_F(SaveToolTest, ADamagedStoreIsAnErrorNotAnEmptyStore) {
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    // The folder and the file are made by hand, as opening Prefs would create a proper store. The
    // content is one byte repeated, which is no database.
    std::ofstream(data / engine::Prefs::kFileName, std::ios::binary) << std::string(4096, '\x5a');
    for (const std::string command : {"list", "get Save"}) {
        ToolRun run = Tool(command + " --data " + data.string());
        // A missing key also exits with 1, so the file name in the message is what tells a damaged
        // store from an absent entry.
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.err.find("prefs.sqlite"), std::string::npos) << run.err;
    }
}

TEST_F(SaveToolTest, ListGetAndSetTheStoreButNotWhileTheGameHoldsIt) {
    const fs::path data = dir_ / "data";
    {
        engine::Prefs prefs(data);
        prefs.SetString("Save", "GAM=");
        prefs.SetInt("RecordMax", 3);
    }
    const std::string at = " --data " + data.string();
    ToolRun list = Tool("list" + at);
    ASSERT_EQ(list.status, 0) << list.err;
    // The second column is the size, not the value: "GAM=" has 4 bytes and an integer counts 8,
    // although RecordMax holds 3. The keys come sorted, not in the order they were set.
    EXPECT_EQ(list.out, "RecordMax\t8\nSave\t4\n");
    // A text is printed exactly as stored, an integer with a line end after it.
    EXPECT_EQ(Tool("get Save" + at).out, "GAM=");
    EXPECT_EQ(Tool("get RecordMax" + at).out, "3\n");
    EXPECT_EQ(Tool("get Missing" + at).status, 1);

    EXPECT_EQ(Tool("set Save" + at, "GAQ=").status, 0);
    EXPECT_EQ(Tool("set RecordMax" + at, "5").status, 0);
    {
        // This instance stays open to the end of the block and plays the running game for the two
        // tool runs inside it.
        engine::Prefs prefs(data);
        EXPECT_EQ(prefs.GetString("Save"), "GAQ=");
        EXPECT_EQ(prefs.GetInt("RecordMax"), 5) << "an integer key stays an integer";

        ToolRun refused = Tool("set Save" + at, "GAU=");  // the store is held open right here
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("holds the store"), std::string::npos) << refused.err;
        EXPECT_EQ(Tool("get Save" + at).out, "GAQ=") << "reading is fine meanwhile";
    }
    // A folder that does not exist is an error too, not a store without keys.
    EXPECT_EQ(Tool("list --data " + (dir_ / "none").string()).status, 1);
}

}  // namespace
