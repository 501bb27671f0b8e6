#pragma once
// A headless engine over a resource root, with a data folder of its own, for tests of the game
// core. The single-instance managers made during a test go with its engine.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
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

class TestEngine {
public:
    explicit TestEngine(std::filesystem::path resourceRoot, std::uint32_t seed = 1)
        : dataDir_(FreshTempDir("data")) {
        engine::Log::SetConsole(false);
        TableController::ResetStatus();
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineConfig{.resourceRoot = std::move(resourceRoot), .dataDir = dataDir_, .seed = seed});
    }
    ~TestEngine() {
        engine_.reset();
        TableController::ResetStatus();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Engine& engine() { return *engine_; }
    TableController& tables() { return *TableController::Instance(); }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The small, well-formed table set under tests/fixtures/tables/good.
inline std::filesystem::path GoodTables() { return std::filesystem::path(VELMORA_FIXTURES) / "tables" / "good"; }

// The good table set loaded, in the language the test sets in `language` (English at first).
struct GoodTablesTest : ::testing::Test {
    TestEngine run{GoodTables()};
    TableController& tables = run.tables();
    std::int32_t language = 10;
    base::Connection languageSource;
    void SetUp() override {
        languageSource = tables.SetLanguageSource([this] { return language; });
        ASSERT_TRUE(tables.InitCSV()) << tables.loadError();
    }
};

}  // namespace game::test
