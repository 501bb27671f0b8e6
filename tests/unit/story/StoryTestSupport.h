#pragma once
// A headless game core over the story fixtures (tests/fixtures/story: tables and test stories),
// one game session for every test.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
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

class StoryTest : public ::testing::Test {
protected:
    StoryTest() : StoryTest(StoryFixtures()) {}
    // The same on another resource root (a copy of the fixtures that a test may change).
    explicit StoryTest(const std::filesystem::path& resourceRoot) : session_(QuietSession(resourceRoot)) {
        const auto loaded = session_.LoadTables();
        EXPECT_TRUE(loaded.ok) << loaded.error;
    }

    GameSession& session() { return session_; }
    engine::Engine& engine() { return session_.engine(); }
    TableController& tables() { return session_.tables(); }
    InkManager& ink() { return session_.ink(); }
    PlayerController& player() { return session_.player(); }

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
        GameController& controller = session_.Start();
        controller.SwitchGameState(GameState::Gameplay);
        return controller;
    }

    engine::MemoryAnalyticsSink analytics;
    engine::ScopedAnalyticsSink analyticsScope{analytics};

private:
    static GameSessionConfig QuietSession(const std::filesystem::path& resourceRoot) {
        engine::Log::SetConsole(false);
        return {.resourceRoot = resourceRoot};
    }
    GameSession session_;
};

}  // namespace game::test
