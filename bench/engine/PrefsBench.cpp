// The cost to the frame thread of writing the whole progress (a 200 KB text) every frame, and the
// writer thread's throughput.
#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path BenchDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("velmora-bench-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

std::string Progress(std::size_t size, int variant) {
    std::string text(size, 'Q');
    for (std::size_t i = 0; i < size; i += 97) text[i] = static_cast<char>('A' + (variant + static_cast<int>(i)) % 26);
    return text;
}

// A changed value every frame: the frame thread's share (compare, hand over) only.
void BM_SetChangedEveryFrame(benchmark::State& state) {
    const fs::path dir = BenchDir("changed");
    {
        engine::Prefs prefs(dir);
        std::vector<std::string> values;
        for (int i = 0; i < 8; ++i) values.push_back(Progress(200 * 1024, i));
        std::size_t i = 0;
        for (auto _ : state) {
            state.PauseTiming();
            std::string next = values[i++ % values.size()];  // the game builds a new text each frame
            state.ResumeTiming();
            prefs.SetString("Save", std::move(next));
        }
        prefs.Flush();
        state.counters["db_transactions"] = static_cast<double>(prefs.stats().transactions);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SetChangedEveryFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The same value every frame: compared and dropped.
void BM_SetUnchangedEveryFrame(benchmark::State& state) {
    const fs::path dir = BenchDir("unchanged");
    {
        engine::Prefs prefs(dir);
        const std::string value = Progress(200 * 1024, 1);
        prefs.SetString("Save", value);
        for (auto _ : state) {
            state.PauseTiming();
            std::string next = value;
            state.ResumeTiming();
            prefs.SetString("Save", std::move(next));
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SetUnchangedEveryFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The writer: how many 200 KB values it puts on disk per second when every set must be written
// (a Flush after each set, so nothing coalesces).
void BM_WriterThroughput(benchmark::State& state) {
    const fs::path dir = BenchDir("writer");
    {
        engine::Prefs prefs(dir, engine::OpenMode::ReadWrite, std::chrono::milliseconds(0));
        int i = 0;
        for (auto _ : state) {
            prefs.SetString("Save", Progress(200 * 1024, i++));
            prefs.Flush();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 200 * 1024);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WriterThroughput)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

}  // namespace
