// Loading the content tables: the shipped set as the game reads it at every start, and tables of
// 10,000 rows each, whole (InitCSV from files) and one table at a time (from text in memory).
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "game/tables/TableController.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace game;

namespace {

// Sizes both the generated files and the in-memory texts, and it is the factor behind the
// items-per-second figure. The benchmark name that says 10000 is a literal, so it does not follow
// a change here.
constexpr int kRows = 10'000;

// Rows of each table in its column layout, `rows` of them, every id distinct.
std::string MakeTable(const std::string& name, int rows) {
    // The header is written inside the loop on the first row, so zero rows give an empty text. A
    // name that matches no branch gives the header alone, with no error.
    std::string text;
    auto line = [&](const std::string& s) { text += s + "\r\n"; };
    for (int i = 1; i <= rows; ++i) {
        const int id = 1'000'000 + i;
        if (i == 1) line("header");
        // The last cell is the hard case for the scanner: it is quoted, holds a comma and doubles
        // its inner quotes. The commas in the Chinese cell are full-width, so they do not separate
        // cells.
        if (name == "Localization") line(fmt::format("{},這是第 {} 行，「引號」與逗號，都在,\"Line {}, with \"\"quotes\"\" and commas\"", id, i, i));
        else if (name == "InkVariable") line(fmt::format("{},Variable_{},int,{}", id, i, i % 20));
        else if (name == "Account") line(fmt::format("{},{},{},Verified,handle_{},{},{},{},", id, 60'000'000 + i, 70'000'000 + i, i, i * 3, id + 1, id + 2));
        else if (name == "Post") line(fmt::format("{},2003002,2021-{:02}-{:02} {:02}:{:02},Picture{}", id, 8 + i % 5, 1 + i % 28, i % 24, i % 60, i));
        else if (name == "PostContent") line(fmt::format("{},{},{},2001001,{},{},{},0.25,{},{},0.75,0,,,0,,,2001002,2001004,0,True,{}", id, id / 10, i % 3 == 0 ? 1 : 2, 80'000'000 + i, id * 10 + 1, 80'000'000 + i, id * 10 + 2, 80'000'001 + i, i % 500));
        else if (name == "Trigger") line(fmt::format("{},{},POST,{},INKCALLBACK", id, 3'000'000 + i, 18'000'000 + i));
        else if (name == "TodoList") {
            std::string row = std::to_string(id);
            // With k from 1 to 9, id * 10 + k never meets a value of another row: id 1000001
            // yields 10000011 to 10000019, and the next id starts at 10000021.
            for (int k = 1; k <= 3; ++k) row += fmt::format(",{}", id * 10 + k);
            row += ",0,0,0";
            for (int k = 4; k <= 9; ++k) row += fmt::format(",{}", id * 10 + k);
            for (int k = 1; k <= 3; ++k) row += fmt::format(",{}", 25'000'000 + k);
            row += ",0,0,0";
            for (int k = 4; k <= 9; ++k) row += fmt::format(",{}", 25'000'000 + k);
            line(row + ",8");
        }
        else if (name == "TodoListRef") line(fmt::format("{},2,Tavo,TodoWeek02_Tavo{}", id, i));
        else if (name == "DatingApp") line(fmt::format("{},2001002,{},{},True", id, 26'000'000 + i, i % 3 == 0 ? "True" : "False"));
        else if (name == "DatingAppRef") line(fmt::format("{},Name{},DatingMatch_{}", id, i, i));
        else if (name == "DatingProfileRef") line(fmt::format("{},DatingMe_{}", id, i));
        else if (name == "Ending") line(fmt::format("{},{},,{}", id, 27'000'000 + i, 27'000'002 + i));
        else if (name == "Achievement") line(fmt::format("{},{},{},Achievement_{}", id, 10'100 + i, 10'200 + i, i));
        else if (name == "Emoji") line(fmt::format("{},e{},Emoji{},1F{:03X}", id, i, i, i % 4096));
    }
    return text;
}

// A resource root with the fourteen tables of `rows` rows each, made once.
const fs::path& LargeRoot() {
    // The static initialiser runs at the first call, so a run filtered to other benchmarks writes
    // no files, and repeated calls by the library reuse the same folder.
    static const fs::path root = [] {
        fs::path dir = fs::temp_directory_path() / ("velmora-bench-tables-" + std::to_string(::getpid()));
        // A folder left behind by an earlier process with the same id is cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir / "CSV");
        for (const auto& [name, columns] : TableController::Tables) {
            (void)columns;
            // The temporary stream closes at the end of the statement, so each file is complete
            // before a table load reads it.
            std::ofstream(dir / "CSV" / (std::string(name) + ".csv"), std::ios::binary) << MakeTable(name, kRows);
        }
        // atexit takes a plain function pointer, so the lambda cannot capture dir and builds the
        // path again. Both expressions must stay the same, or the folder is left on disk.
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("velmora-bench-tables-" + std::to_string(::getpid()))); });
        return dir;
    }();
    return root;
}

// Times repeated InitCSV calls on one session. The session is made outside the loop, so its
// construction is not timed, and from the second iteration on the tables have already been loaded
// once.
void InitCSVFrom(benchmark::State& state, const fs::path& root) {
    engine::Log::SetConsole(false);
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(root / "CSV")) bytes += entry.file_size();
    {
        game::GameSession session({.resourceRoot = root});
        TableController* tables = &session.tables();
        for (auto _ : state) {
            TableLoadResult result = tables->InitCSV();
            if (!result) {
                state.SkipWithError(result.error.c_str());
                break;
            }
            benchmark::DoNotOptimize(tables->_LocalizationTable.size());
        }
        // Adds up four of the tables only, so the counter is not the total number of rows loaded.
        state.counters["rows"] = static_cast<double>(tables->_LocalizationTable.size() + tables->_AccountTable.size() +
                                                     tables->_PostContextTable.size() + tables->_TodoListTable.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

void BM_InitCSV_ShippedTables(benchmark::State& state) { InitCSVFrom(state, VELMORA_RESOURCES); }
BENCHMARK(BM_InitCSV_ShippedTables)->Unit(benchmark::kMicrosecond);

// The argument is evaluated before InitCSVFrom starts its loop, which keeps the writing of the
// files out of the measured time.
void BM_InitCSV_14TablesOf10000Rows(benchmark::State& state) { InitCSVFrom(state, LargeRoot()); }
BENCHMARK(BM_InitCSV_14TablesOf10000Rows)->Unit(benchmark::kMillisecond);

// One table of 10,000 rows read from text in memory: the reader and the row records alone.
template <class T>
void BM_CreateTable(benchmark::State& state, const char* name) {
    // The text is made once, ahead of the loop. The table is both built and destroyed inside it,
    // so freeing the rows is part of the time.
    const TextAsset asset{name, MakeTable(name, kRows)};
    for (auto _ : state) {
        Table<T> table = CSVReader<T>::CreateTable(asset);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * asset.text.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRows);
}
// Every table of the list, one benchmark each.
const bool kCreateTableBenchmarks = [] {
// The stringified name serves twice, in the benchmark's name and as the key MakeTable branches on.
// A table added to the list therefore needs its own branch there, or its benchmark reads a header
// without rows.
#define VELMORA_BENCH_TABLE(Name, Row, Member, Columns)                                                       \
    benchmark::RegisterBenchmark("BM_CreateTable_" #Name, [](benchmark::State& s) { BM_CreateTable<Row>(s, #Name); }) \
        ->Unit(benchmark::kMillisecond);
    // This expands during static initialisation, before main runs the benchmarks. The returned
    // bool only gives the initialiser something to set.
    VELMORA_TABLES(VELMORA_BENCH_TABLE)
#undef VELMORA_BENCH_TABLE
    return true;
}();

// The cell scanner and the grid alone, on the widest table.
void BM_SplitCsvGrid_PostContent(benchmark::State& state) {
    const std::string text = MakeTable("PostContent", kRows);
    for (auto _ : state) {
        CsvGrid grid = CSVReaderBase::SplitCsvGrid(text, "PostContent");
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitCsvGrid_PostContent)->Unit(benchmark::kMillisecond);

}  // namespace
