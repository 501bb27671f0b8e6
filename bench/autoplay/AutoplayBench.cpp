// Playthroughs of the shipped game: how many seeded playthroughs one process plays per second
// (autoplay --jobs spreads them over processes), and whether memory stays flat over 100 of them
// in one process (resident memory after the 10th and after the 100th).
#include "Playthrough.h"

#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace {

// Resident memory now, in kB.
double ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0;
}

double PeakKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void BM_SeededPlaythrough(benchmark::State& state) {
    engine::Log::SetConsole(false);
    std::uint32_t seed = 1;
    std::int64_t problems = 0;
    for (auto _ : state) {
        const auto result = autoplay::Play({.resourceRoot = VELMORA_RESOURCES, .seed = seed, .language = seed % 2 ? 10 : 41});
        problems += static_cast<std::int64_t>(result.problems.size() + result.missingStrings.size() + result.defaultPictures.size());
        ++seed;
    }
    state.SetItemsProcessed(state.iterations());  // playthroughs per second
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_SeededPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemoryOver100Playthroughs(benchmark::State& state) {
    engine::Log::SetConsole(false);
    double rss10 = 0, rss100 = 0, peak10 = 0, peak100 = 0;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            benchmark::DoNotOptimize(autoplay::Play({.resourceRoot = VELMORA_RESOURCES, .seed = seed, .language = seed % 2 ? 10 : 41}));
            if (seed == 10) rss10 = ResidentKb(), peak10 = PeakKb();
            if (seed == 100) rss100 = ResidentKb(), peak100 = PeakKb();
        }
    }
    state.counters["rss10_kB"] = rss10;
    state.counters["rss100_kB"] = rss100;
    state.counters["rss100_over_rss10"] = rss10 > 0 ? rss100 / rss10 : 0;
    state.counters["peak100_over_peak10"] = peak10 > 0 ? peak100 / peak10 : 0;
}
BENCHMARK(BM_MemoryOver100Playthroughs)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
