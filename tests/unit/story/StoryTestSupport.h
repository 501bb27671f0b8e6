#pragma once
// A headless game core over the story fixtures (tests/fixtures/story: tables and test stories),
// with fresh single-instance managers for every test.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace game::test {

inline std::filesystem::path StoryFixtures() { return std::filesystem::path(VELMORA_FIXTURES) / "story"; }

inline std::string ReadStory(const std::string& name) {
    std::ifstream in(StoryFixtures() / "InkStory" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void ResetManagers() {
    TableController::ResetStatus();
    InkManager::ResetStatus();
    PlayerController::ResetStatus();
    GameController::ResetStatus();
    UIController::ResetStatus();
}

class StoryTest : public ::testing::Test {
protected:
    explicit StoryTest(std::filesystem::path root = StoryFixtures()) : root_(std::move(root)) {
        engine::Log::SetConsole(false);
        ResetManagers();
        static int counter = 0;
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("velmora-story-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir_);
        StartEngine();
    }
    // A new engine and fresh managers on the same resources and data folder, as when the game
    // is started again.
    void RestartEngine() {
        engine_.reset();
        ResetManagers();
        StartEngine();
    }
    ~StoryTest() override {
        engine_.reset();
        ResetManagers();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    engine::Engine& engine() { return *engine_; }
    TableController& tables() { return *TableController::Instance(); }
    InkManager& ink() { return *InkManager::Instance(); }
    PlayerController& player() { return *PlayerController::Instance(); }

    // A player controller with a new game's progress (no rules fired) and `story` loaded as a new
    // week, without starting it.
    void LoadStory(const std::string& story) {
        player().gameData = std::make_unique<GameData>();
        ASSERT_TRUE(ink().InitNewStory(ReadStory(story), std::nullopt, story));
        ink().ProcessLoadedStory();
    }
    // The room of `chatRoomID`, or null.
    std::shared_ptr<MessageData> Room(std::int32_t chatRoomID) {
        for (const auto& room : player().gameData->MessageList) {
            if (room->ChatRoomID == chatRoomID) return room;
        }
        return nullptr;
    }
    // A game controller in the scene that has not started (its Start runs at the next frame).
    GameController& InGameplay() {
        auto& controller = engine().scene().CreateObject("Game").AddComponent<GameController>();
        controller.SwitchGameState(GameState::Gameplay);
        return controller;
    }

    engine::MemoryAnalyticsSink analytics;
    engine::ScopedAnalyticsSink analyticsScope{analytics};

private:
    void StartEngine() {
        engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{.resourceRoot = root_, .dataDir = dataDir_});
        const auto loaded = tables().InitCSV();
        EXPECT_TRUE(loaded.ok) << loaded.error;
    }
    std::filesystem::path root_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::test
