#pragma once
// Helpers of the game-core tests: a game session over a table set, temporary folders and files.
#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace game::test {

inline std::filesystem::path FreshTempDir(const std::string& tag) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("velmora-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A game session over a resource root, with a data folder of its own and a quiet console.
inline GameSessionConfig TablesSession(std::filesystem::path resourceRoot) {
    engine::Log::SetConsole(false);
    return {.resourceRoot = std::move(resourceRoot)};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The small, well-formed table set under tests/fixtures/tables/good.
inline std::filesystem::path GoodTables() { return std::filesystem::path(VELMORA_FIXTURES) / "tables" / "good"; }

// The good table set loaded, in the language the test sets in `language` (English at first).
struct GoodTablesTest : ::testing::Test {
    GameSession run{TablesSession(GoodTables())};
    TableController& tables = run.tables();
    std::int32_t language = 10;
    base::Connection languageSource;
    void SetUp() override {
        languageSource = tables.SetLanguageSource([this] { return language; });
        ASSERT_TRUE(tables.InitCSV()) << tables.loadError();
    }
};

}  // namespace game::test
