// Plays a long generated week (LongWeek.json: 2,000 lines, 200 choice points, 10 chat rooms)
// through the chat rooms, as the game does: the week's first nodes are filed, then the room that
// offers choices is answered until none does. Reports the time per story line.
//
// The story lines are counted from the rooms' histories: every entry except the period separators
// and the player's echoed answers (one per chosen option that is not hidden). The speaker does not
// tell them apart: room 1's lines are spoken by the player's own account (2001001), so counting
// only the entries of other accounts would leave out that room's 200 lines.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// make-long-week.py: 200 blocks of 10 lines.
constexpr std::int64_t kStoryLines = 200 * 10;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_PlayLongWeek(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const std::string story = ReadFile(std::filesystem::path(VELMORA_BENCH_DIR) / "LongWeek.json");
    const auto dataDir = std::filesystem::temp_directory_path() / ("velmora-story-bench-" + std::to_string(::getpid()));
    std::int64_t lines = 0, choices = 0;
    std::int64_t wrongCount = -1;  // a play that filed another number of story lines than the week has
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<game::GameSession>(
            game::GameSessionConfig{.resourceRoot = VELMORA_STORY_FIXTURES, .dataDir = dataDir});
        session->LoadTables();
        auto& player = session->player();
        auto& ink = session->ink();
        player.gameData = std::make_unique<game::GameData>();
        state.ResumeTiming();

        ink.InitNewStory(story, std::nullopt, "LongWeek");
        ink.ProcessLoadedStory();
        for (const auto& node : ink.StartFromHead()) player.HandleNewMessage(node);
        std::int64_t echoed = 0;
        for (bool answered = true; answered;) {
            answered = false;
            for (const auto& room : player.gameData->MessageList) {
                const auto& options = room->GetOptions();
                if (options.empty()) continue;
                const game::MessageNodePtr option = options[choices % options.size()];
                if (option->NodeType != game::NodeType::OptionHidden) ++echoed;
                room->SelectOption(option);
                ++choices;
                answered = true;
                break;
            }
        }

        state.PauseTiming();
        std::int64_t filed = -echoed;
        for (const auto& room : player.gameData->MessageList) {
            for (const auto& h : room->HistoryMessage) filed += (h.Frame != game::NodeType::Period) ? 1 : 0;
        }
        lines += filed;
        if (filed != kStoryLines) wrongCount = filed;
        session.reset();
        state.ResumeTiming();
    }
    if (wrongCount >= 0) {
        const std::string error = "the chat rooms filed " + std::to_string(wrongCount) + " story lines, not " +
                                  std::to_string(kStoryLines);
        state.SkipWithError(error.c_str());
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
    state.counters["choices"] = benchmark::Counter(static_cast<double>(choices), benchmark::Counter::kAvgIterations);
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_PlayLongWeek)->Unit(benchmark::kMillisecond);

}  // namespace
