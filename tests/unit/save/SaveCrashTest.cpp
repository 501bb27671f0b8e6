// A game saving every frame is killed with SIGKILL at random moments. After every kill "Save"
// decodes to a progress the game wrote, no older than the store's write-behind window allows.
#include "CrashProgress.h"
#include "SaveTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "game/save/SaveSystem.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(SaveCrashTest, EveryKillLeavesAReadableRecentSave) {
    const auto dir = game::test::FreshSaveDir("kill");
    std::mt19937 random(20261223);
    long lastSeen = 0;
    int agedRounds = 0;  // rounds with a frame older than the window, where the age is checked
    int unreadable = 0, lost = 0;
    // 50 kills in CI; VELMORA_CRASH_ROUNDS=250 for the long run (README)
    const char* roundsSet = std::getenv("VELMORA_CRASH_ROUNDS");
    const int rounds = roundsSet && std::atoi(roundsSet) > 0 ? std::atoi(roundsSet) : 50;
    for (int round = 0; round < rounds; ++round) {
        // Each round numbers its frames apart from the others'.
        const long firstFrame = 1 + round * 1'000'000L;
        const std::string first = std::to_string(firstFrame);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(SAVE_WRITER, SAVE_WRITER, dir.c_str(), first.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* reports = ::fdopen(out[0], "r");
        const auto runFor = std::chrono::milliseconds(800 + random() % 500);
        const auto start = Clock::now();
        std::vector<std::pair<long, Clock::time_point>> sets;
        char line[64];
        // (a loaded machine may take longer than runFor to start the writer: wait for its first save)
        while ((Clock::now() - start < runFor || sets.empty()) && std::fgets(line, sizeof line, reports)) {
            sets.emplace_back(std::atol(line), Clock::now());
        }
        const auto killedAt = Clock::now();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::fclose(reports);
        ASSERT_FALSE(sets.empty()) << "round " << round << ": the writer reported nothing";

        // The write-behind window is about 100 ms; allow slack for a loaded machine (a commit waits on
    // the disk, which other work may keep busy for hundreds of milliseconds).
        long mustHave = 0;  // the latest frame set long enough before the kill
        for (const auto& [k, at] : sets) {
            if (killedAt - at > 700ms) mustHave = k;
        }
        if (mustHave > 0) ++agedRounds;
        engine::Log::SetConsole(false);
        engine::LogCapture log;
        game::GameSession session(game::test::SaveSession(dir));
        std::optional<game::GameData> saved = game::SaveSystem::LoadSave();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "round " << round << ": an unreadable save";
        if (log.Count(engine::LogLevel::Error) > 0) ++unreadable;
        if (!saved) {
            if (mustHave != 0 || lastSeen != 0) ++lost;
            EXPECT_EQ(mustHave, 0) << "round " << round << ": no save although frame " << mustHave << " was saved";
            EXPECT_EQ(lastSeen, 0) << "round " << round << ": a save of an earlier round is gone";
            continue;
        }
        const long n = saved->PlayerAvatarIndex;
        game::GameData expected = game::test::CrashProgress(n);
        expected.SaveTime = saved->SaveTime;
        EXPECT_EQ(game::SaveSystem::SerializeSaveData(*saved), game::SaveSystem::SerializeSaveData(expected))
            << "round " << round << ": frame " << n << " is not the progress that was written";
        // This round's frame, or, when none of them was written yet, the last round's.
        const bool thisRound = n >= firstFrame && n <= sets.back().first;
        EXPECT_TRUE(thisRound || (n == lastSeen && mustHave == 0))
            << "round " << round << ": frame " << n << " was not the latest written";
        EXPECT_GE(n, mustHave) << "round " << round << ": the stored save is too old";
        if (n < mustHave || !(thisRound || (n == lastSeen && mustHave == 0))) ++lost;
        lastSeen = n;
    }
    std::printf("%d kills: %d unreadable, %d lost\n", rounds, unreadable, lost);
    EXPECT_GT(lastSeen, 0);
    EXPECT_GT(agedRounds, rounds / 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
