// The per-frame save of the home screen on a late-game progress: encode + Base64 + store, and
// the same when nothing changed since the last frame. Also the steps on their own.
#include "LateGame.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSession.h"
#include "game/save/Base64.h"
#include "game/save/SaveFormat.h"
#include "game/save/SaveSystem.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A game session with a preferences store in a folder of its own (removed with it).
class BenchEngine {
public:
    BenchEngine() : session_((engine::Log::SetConsole(false), game::GameSessionConfig{})) {}
    engine::Engine& engine() { return session_.engine(); }

private:
    game::GameSession session_;
};

void Sizes(benchmark::State& state, const game::GameData& data) {
    const std::string bytes = game::SaveFormat::WriteBytes(data);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["text"] = static_cast<double>(game::Base64::Encode(bytes).size());
}

// Every frame something changed: a post is read and a line arrives in a room.
void BM_SaveFrame_Changed(benchmark::State& state) {
    BenchEngine engine;
    game::GameData data = savebench::LateGameProgress();
    int frame = 0;
    for (auto _ : state) {
        data.PostList[frame % 300]->IsRead = !data.PostList[frame % 300]->IsRead;
        data.MessageList[frame % 40]->HistoryMessage[frame % 200].Read ^= true;
        game::SaveSystem::SaveGame(data);
        ++frame;
    }
    engine.engine().prefs().Flush();
    Sizes(state, data);
}
BENCHMARK(BM_SaveFrame_Changed)->Unit(benchmark::kMicrosecond);

// Nothing changed since the last frame (only the save time moves on).
void BM_SaveFrame_Unchanged(benchmark::State& state) {
    BenchEngine engine;
    game::GameData data = savebench::LateGameProgress();
    for (auto _ : state) game::SaveSystem::SaveGame(data);
    engine.engine().prefs().Flush();
    Sizes(state, data);
}
BENCHMARK(BM_SaveFrame_Unchanged)->Unit(benchmark::kMicrosecond);

// Two seconds of play at 90 frames per second, saving every frame: what reaches the disk.
void BM_SaveAt90FramesPerSecond(benchmark::State& state) {
    BenchEngine engine;
    game::GameData data = savebench::LateGameProgress();
    engine::Prefs& prefs = engine.engine().prefs();
    engine::PrefsStats before{}, after{};
    for (auto _ : state) {
        prefs.Flush();
        before = prefs.stats();
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 180; ++frame) {
            data.PostList[frame % 300]->IsRead = !data.PostList[frame % 300]->IsRead;
            game::SaveSystem::SaveGame(data);
            next += std::chrono::microseconds(11'111);
            std::this_thread::sleep_until(next);
        }
        prefs.Flush();
        after = prefs.stats();
    }
    state.counters["transactions_per_s"] = static_cast<double>(after.transactions - before.transactions) / 2.0;
    state.counters["MB_per_s"] = static_cast<double>(after.bytesWritten - before.bytesWritten) / 2.0 / 1e6;
}
BENCHMARK(BM_SaveAt90FramesPerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EncodeBytes(benchmark::State& state) {
    game::GameData data = savebench::LateGameProgress();
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveFormat::WriteBytes(data));
}
BENCHMARK(BM_EncodeBytes)->Unit(benchmark::kMicrosecond);

void BM_Base64(benchmark::State& state) {
    const std::string bytes = game::SaveFormat::WriteBytes(savebench::LateGameProgress());
    for (auto _ : state) benchmark::DoNotOptimize(game::Base64::Encode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Base64)->Unit(benchmark::kMicrosecond);

void BM_Store(benchmark::State& state) {
    BenchEngine engine;
    const std::string text = game::SaveFormat::Encode(savebench::LateGameProgress());
    engine::Prefs& prefs = engine.engine().prefs();
    int frame = 0;
    for (auto _ : state) {
        std::string t = text;
        t[frame++ % 100] ^= 1;  // a different value each frame
        prefs.SetString("Save", std::move(t));
    }
    prefs.Flush();
}
BENCHMARK(BM_Store)->Unit(benchmark::kMicrosecond);

// Loading at start: Base64 + decode + the checks.
void BM_Load(benchmark::State& state) {
    const std::string text = game::SaveFormat::Encode(savebench::LateGameProgress());
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveSystem::DeserializeSaveData(text));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
