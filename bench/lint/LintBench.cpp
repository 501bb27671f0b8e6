// story-lint's work: reading the stories and the tables and running every rule, on the shipped
// content, and on nineteen weeks made of copies of the shipped ones (a whole game's worth of
// lines; the copies' repeated ids make it report many faults, so it is an upper bound).
#include "Content.h"

#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "game/tables/TableController.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = VELMORA_SOURCE;

void Lint(benchmark::State& state, const fs::path& content) {
    engine::Log::SetConsole(false);
    {
        game::GameSession session({.resourceRoot = kSource / "resources"});
        game::TableController& tables = session.tables();
        std::size_t found = 0;
        for (auto _ : state) {
            lint::Content c = lint::ReadContent(kSource / "resources", content);
            if (tables.InitCSV()) c.tables = &tables;
            lint::Diagnostics out;
            lint::LintAll(c, out);
            found = out.entries().size();
            benchmark::DoNotOptimize(found);
        }
        state.counters["diagnostics"] = static_cast<double>(found);
    }
}

void BM_LintShipped(benchmark::State& state) { Lint(state, kSource / "content"); }

void BM_LintNineteenWeeks(benchmark::State& state) {
    const fs::path content = fs::temp_directory_path() / fmt::format("lint-bench-weeks-{}", ::getpid());
    fs::create_directories(content);
    const fs::path shipped = kSource / "content" / "ink";
    fs::copy_file(shipped / "globals.ink", content / "globals.ink", fs::copy_options::overwrite_existing);
    for (int week = 1; week <= 19; ++week) {
        fs::copy_file(shipped / (week % 2 ? "Week01.ink" : "Week02.ink"), content / fmt::format("Week{:02}.ink", week),
                      fs::copy_options::overwrite_existing);
    }
    Lint(state, content);
    fs::remove_all(content);
}

}  // namespace

BENCHMARK(BM_LintShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LintNineteenWeeks)->Unit(benchmark::kMillisecond);
