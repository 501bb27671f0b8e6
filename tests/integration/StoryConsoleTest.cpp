/*
 * Replays command lines through a story console and checks the log they leave. The fixture tests
 * build a console on a live game session, feed it lines through Run and read the captured log and
 * the session's prefs, where the saved story record lands. The last test instead starts the built
 * program through the shell, with the same session file as its input, and reads the files it
 * wrote.
 */
#include "StoryConsole.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSession.h"
#include "game/save/StoryMapping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Copies the bytes unchanged through the stream buffer. A file that can't be opened gives an empty
// string, so a wrong path shows up only in the checks that follow.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::filesystem::path kWeek01 = std::filesystem::path(VELMORA_RESOURCES) / "InkStory" / "Week01.json";
const std::filesystem::path kSession = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/integration/story-console/week01.session";

class StoryConsoleTest : public ::testing::Test {
protected:
    static game::GameSessionConfig Config() {
        // Runs while session_ is being initialised, so console output is already off when the
        // session is constructed.
        engine::Log::SetConsole(false);
        return {.resourceRoot = VELMORA_RESOURCES};
    }
    game::GameSession session_{Config()};
    engine::Prefs& prefs() { return session_.engine().prefs(); }
};

TEST_F(StoryConsoleTest, ASessionReplaysOverAShippedWeekWithTheLogItDescribes) {
    engine::LogCapture log;
    storyconsole::StoryConsole console(session_, Read(kWeek01), "Week01.json", 1);
    std::istringstream session(Read(kSession));
    // The session holds bad lines too, and Run must still return true for them; the check after
    // the loop expects false for quit.
    for (std::string line; std::getline(session, line);) ASSERT_TRUE(console.Run(line)) << line;
    EXPECT_FALSE(console.Run("quit"));

    for (const char* want : {"OnInitWithInkManager", "OnStartFromHeadWithInkManager", "OnContinueWithInkManager, curr flow: DEFAULT_FLOW",
                             "OnSaveWithInkManager", "OnLoadWithInkManager", "Is Default Flow: True", "Current Flow: DEFAULT_FLOW",
                             "Active Flows: DEFAULT_FLOW", "--------------------", "Content1: ", "Tags: Text, 40101001",
                             "Choices Count: 0", "Current Flow: zorbo_w01", "Active Flows: DEFAULT_FLOW, zorbo_w01",
                             "node 40101001 in room 2002001"}) {
        EXPECT_TRUE(log.Contains(want)) << want;
    }
    // The bad lines: one error each.
    for (const char* want : {"choose needs a choice number (0, 1, ...), not \"two\"", "unknown command \"jump\" (help lists them)",
                             "usage: flows ", "usage: flow NAME"}) {
        // An exact count also catches an error reported twice, which Contains would let through.
        EXPECT_EQ(log.Count(want), 1u) << want;
    }
    // The state saved under the test key is a story state of week 1.
    const std::string record = prefs().GetString(storyconsole::StoryConsole::RecordKey);
    // Stops here if nothing was saved; the assert after decoding likewise guards the dereference
    // of saved.
    ASSERT_FALSE(record.empty());
    const auto saved = game::SaveMapping::DecodeStorySave(record);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->StoryJson.has_value());
    EXPECT_TRUE(log.Contains("recordStory" + record));
}

TEST_F(StoryConsoleTest, TheManagerCommandsWaitForInitAndALoadOfNothingIsSaid) {
    engine::LogCapture log;
    storyconsole::StoryConsole console(session_, Read(kWeek01), "Week01.json", 1);
    console.Run("start");
    EXPECT_TRUE(log.Contains("the story manager has no story yet: init first"));
    console.Run("init");
    // Replaces the record in the same prefs the session uses, after init, so that load gets past
    // the init check and fails on the text itself.
    prefs().SetString(storyconsole::StoryConsole::RecordKey, "not a story state");
    console.Run("load");
    EXPECT_TRUE(log.Contains("\"TestInkRecord\" holds no story state"));
}

TEST(StoryConsoleProgram, ReadsItsCommandsFromStandardInputAndKeepsALog) {
    // The process id keeps parallel runs apart: process 4242 uses velmora-console-run-4242.
    const auto data = std::filesystem::temp_directory_path() / ("velmora-console-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    // The output file sits beside the data directory, not in it: the shell opens it before the
    // program starts, when that directory has just been removed.
    const std::string command = std::string(VELMORA_BIN_DIR) + "/story-console " + kWeek01.string() + " --data " + data.string() +
                                " < " + kSession.string() + " > " + (data.string() + ".out") + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string log = Read(data / "story-console.log");
    EXPECT_NE(log.find("Active Flows: DEFAULT_FLOW, zorbo_w01"), std::string::npos);
    EXPECT_NE(log.find("unknown command \"jump\""), std::string::npos);
    EXPECT_NE(Read(data.string() + ".out").find("Commands (one a line"), std::string::npos) << "help";
    // The checks above are EXPECTs, which don't end the test, so this cleanup runs even when they
    // fail.
    std::filesystem::remove_all(data);
    std::filesystem::remove(data.string() + ".out");
}

}  // namespace
