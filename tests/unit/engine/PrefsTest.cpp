/*
 * Checks the preference store in a real directory: what a reopen keeps, how writes are merged, who
 * may open it and what a killed writer leaves behind. A set is visible at once to reads through
 * the same Prefs but reaches the disk later, so the tests flush or close the store before they
 * count writes or open it again. The crash test starts a separate writer program, reads its value
 * numbers through a pipe and rebuilds the expected text with the same Body().
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

std::string Body(long n);  // from the writer, linked below

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The process id keeps test runs at the same time apart, and removing the directory clears what an
// earlier run with that id left. It is not created again here; Prefs does that on opening.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("velmora-prefs-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

TEST(PrefsTest, ValuesSurviveAReopen) {
    const fs::path dir = FreshDir("reopen");
    {
        // The block closes this Prefs without a Flush(), so closing has to write the pending sets.
        // It also has to end before the store is opened below, since a second writer is refused.
        engine::Prefs prefs(dir);
        prefs.SetString("Save", "abc");
        prefs.SetString("Empty", "");
        prefs.SetInt("RecordMax", 3);
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
        EXPECT_EQ(prefs.GetString("Save"), "abc") << "a read sees the set at once";
        EXPECT_FALSE(prefs.HasKey("Gone"));
    }
    engine::Prefs prefs(dir);
    EXPECT_EQ(prefs.GetString("Save"), "abc");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_EQ(prefs.GetInt("RecordMax"), 3);
    EXPECT_EQ(prefs.GetInt("Missing", -1), -1);
    EXPECT_EQ(prefs.GetString("RecordMax", "fallback"), "fallback") << "an integer is not a text";
    EXPECT_FALSE(prefs.HasKey("Gone"));
    using Keys = std::vector<std::pair<std::string, std::size_t>>;
    // The keys come sorted by name, each with the size of its value in bytes: 0 for the empty
    // text, 8 for an integer and 3 for "abc".
    EXPECT_EQ(prefs.Keys(), (Keys{{"Empty", 0}, {"RecordMax", 8}, {"Save", 3}}));
    fs::remove_all(dir);
}

TEST(PrefsTest, AnUnchangedValueIsNotWrittenAgainAndBurstsCoalesce) {
    const fs::path dir = FreshDir("coalesce");
    engine::Prefs prefs(dir, engine::OpenMode::ReadWrite, 50ms);
    const std::string big(200 * 1024, 'x');
    prefs.SetString("Save", big);
    // The first write must land before the counters are read, or it would be counted against the
    // repeated sets.
    prefs.Flush();
    const auto before = prefs.stats();
    for (int i = 0; i < 100; ++i) prefs.SetString("Save", big);
    prefs.Flush();
    EXPECT_EQ(prefs.stats().rowsWritten, before.rowsWritten);
    // Each value differs from the one before, so none can be skipped as unchanged; just merging
    // within the 50 ms window keeps 100 sets under 5 transactions.
    for (int i = 0; i < 100; ++i) prefs.SetString("Save", big + std::to_string(i));
    prefs.Flush();
    EXPECT_LT(prefs.stats().transactions - before.transactions, 5u) << "a burst of sets goes out in few writes";
    EXPECT_EQ(prefs.GetString("Save"), big + "99");
    fs::remove_all(dir);
}

TEST(PrefsTest, OneWriterAtATimeAndReadersMeanwhile) {
    const fs::path dir = FreshDir("lock");
    engine::Prefs prefs(dir);
    prefs.SetString("Save", "v");
    prefs.Flush();
    EXPECT_TRUE(engine::Prefs::IsHeldOpen(dir));
    EXPECT_THROW(engine::Prefs second(dir), engine::PrefsError);
    engine::Prefs reader(dir, engine::OpenMode::ReadOnly);
    EXPECT_EQ(reader.GetString("Save"), "v");
    EXPECT_THROW(reader.SetString("Save", "w"), engine::PrefsError);
    fs::remove_all(dir);
}

// A writer process is killed with SIGKILL in the middle of its write loop, many times. Every time,
// the store opens, holds a complete value that the writer set (never a torn one), and that value is
// not older than the write-behind window allows.
TEST(PrefsTest, SurvivesAKillOfTheWriterInTheMiddleOfItsWriteLoop) {
    const fs::path dir = FreshDir("kill");
    std::mt19937 random(12345);
    long lastSeen = 0;
    // The directory is kept between rounds, so the writer and the check also open a store that has
    // been through earlier kills.
    for (int round = 0; round < 12; ++round) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(PREFS_WRITER, PREFS_WRITER, dir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has closed its own copy of the write end, so fgets reports the end once the
        // child is gone and does not wait forever.
        FILE* reports = ::fdopen(out[0], "r");
        // Let it run a while, reading what it reports; remember which value it had set by when.
        const auto runFor = std::chrono::milliseconds(150 + random() % 250);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::pair<long, std::chrono::steady_clock::time_point>> sets;
        char line[64];
        while (std::chrono::steady_clock::now() - start < runFor && std::fgets(line, sizeof line, reports)) {
            sets.emplace_back(std::atol(line), std::chrono::steady_clock::now());
        }
        const auto killedAt = std::chrono::steady_clock::now();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::fclose(reports);
        ASSERT_FALSE(sets.empty()) << "the writer reported nothing";

        // The window is 100 ms; allow generous slack for a loaded machine.
        long mustHave = 0;
        for (const auto& [k, at] : sets) {
            if (killedAt - at > 600ms) mustHave = k;
        }
        engine::Prefs prefs(dir);
        const std::string value = prefs.GetString("Save");
        if (value.empty() && round == 0) {
            // killed before its first write could land: nothing may be stored yet, but nothing torn
            EXPECT_EQ(mustHave, 0) << "round 0: a value set long before the kill was lost";
            continue;
        }
        // The body holds letters alone, so the first colon ends the number.
        const auto colon = value.find(':');
        ASSERT_NE(colon, std::string::npos) << "round " << round << ": no complete value";
        const long n = std::atol(value.substr(0, colon).c_str());
        // Length and letters both follow from n, so a mix of two values does not match. For n = 1
        // the body has 153601 characters, with 'b' at 0 and 'n' at 64.
        EXPECT_EQ(value.substr(colon + 1), Body(n)) << "round " << round << ": torn value " << n;
        EXPECT_LE(n, sets.back().first);
        EXPECT_GE(n, mustHave) << "round " << round << ": the stored value is too old";
        lastSeen = n;
    }
    EXPECT_GT(lastSeen, 0);
    fs::remove_all(dir);
}

}  // namespace
