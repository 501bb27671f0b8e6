// Plays a long generated week (LongWeek.json: 2,000 lines, 200 choice points, 10 chat rooms)
// through the chat rooms, as the game does: the week's first nodes are filed, then the room that
// offers choices is answered until none does. Reports the time per story line.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/PlayerController.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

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
    for (auto _ : state) {
        state.PauseTiming();
        game::TableController::ResetStatus();
        game::InkManager::ResetStatus();
        game::PlayerController::ResetStatus();
        auto engine = std::make_unique<engine::Engine>(
            engine::EngineConfig{.resourceRoot = VELMORA_STORY_FIXTURES, .dataDir = dataDir});
        game::TableController::Instance()->InitCSV();
        auto& player = *game::PlayerController::Instance();
        auto& ink = *game::InkManager::Instance();
        player.gameData = std::make_unique<game::GameData>();
        state.ResumeTiming();

        ink.InitNewStory(story, std::nullopt, "LongWeek");
        ink.ProcessLoadedStory();
        for (const auto& node : ink.StartFromHead()) player.HandleNewMessage(node);
        for (bool answered = true; answered;) {
            answered = false;
            for (const auto& room : player.gameData->MessageList) {
                const auto& options = room->GetOptions();
                if (options.empty()) continue;
                room->SelectOption(options[choices % options.size()]);
                ++choices;
                answered = true;
                break;
            }
        }

        state.PauseTiming();
        for (const auto& room : player.gameData->MessageList) {
            for (const auto& h : room->HistoryMessage) lines += (h.Frame == game::NodeType::Text && !h.isPlayer()) ? 1 : 0;
        }
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
    state.counters["choices"] = benchmark::Counter(static_cast<double>(choices), benchmark::Counter::kAvgIterations);
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_PlayLongWeek)->Unit(benchmark::kMillisecond);

}  // namespace
