/*
 * Gives each test a running game session whose screens can be driven by hand. The constructor
 * builds the session, the UI system on its resources and the canvas in its scene, then loads the
 * tables and hangs the screen registry under the canvas. A test fills the progress with AddRoom,
 * opens screens through registry() and lets time pass with Frames or Seconds.
 */
#pragma once
// A headless phone for the chat screens: the shipped tables and templates, a canvas at the
// reference size, the screen registry loading the real screen templates, and a player with an
// empty progress whose chat rooms the tests fill by hand.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/screens/ScreenTypes.h"
#include "game/story/InkManager.h"
#include "game/story/MessageData.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace game::test {

class ChatScreenTest : public ::testing::Test {
public:
    ChatScreenTest() {
        engine::Log::SetConsole(false);
        session_ = std::make_unique<GameSession>(GameSessionConfig{.resourceRoot = VELMORA_RESOURCES, .seed = 3});
        engine::Engine* engine = &session_->engine();
        ui_ = std::make_unique<engine::ui::UiSystem>(engine->resources(), engine::ui::UiConfig{.language = 10});
        ui_->SetScreenSize(1080, 1920);
        // The types have to be known before a screen template is loaded, which the registry does
        // through the loader set below.
        RegisterScreenTypes(ui_->templates());
        canvas_ = &ui_->CreateCanvas(engine->scene(), "Canvas");
        ui_->Attach(*engine);
        EXPECT_TRUE(session_->LoadTables().ok);
        player().gameData = std::make_unique<GameData>();
        player().gameData->Language = 10;
        auto& screens = canvas_->gameObject().AddChild("Screens");
        // Anchors at the two corners and no extra size make Screens fill the whole canvas.
        screens.rect().anchorMin = {0, 0};
        screens.rect().anchorMax = {1, 1};
        screens.rect().sizeDelta = {0, 0};
        auto& registry = screens.AddComponent<UIController>();
        registry.SetScreenLoader(TemplateScreenLoader(ui_->templates()));
        registry_ = &registry;
    }
    ~ChatScreenTest() override {
        canvas_ = nullptr;
        // The session goes first, because its scene holds the canvas that the UI system made. Left
        // to the order of the members, ui_ would be destroyed before it.
        session_.reset();
        ui_.reset();
    }

    GameSession& session() { return *session_; }
    engine::Engine& engine() { return session_->engine(); }
    PlayerController& player() { return session_->player(); }
    UIController& registry() { return *registry_; }
    engine::ui::UiSystem& ui() { return *ui_; }
    engine::Object& canvasObject() { return canvas_->gameObject(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) session_->RunFrame();
    }
    // Counts 90 frames to the second, rounded to the nearest: 0.25 s is 22.5 frames and runs 23.
    void Seconds(float s) { Frames(static_cast<int>(s * 90 + 0.5f)); }

    // A room with `n` text entries of `account` (all with text 50101002), appended to the list.
    std::shared_ptr<MessageData> AddRoom(std::int32_t id, int n = 1, std::int32_t account = 2001009) {
        auto room = std::make_shared<MessageData>();
        room->ChatRoomID = id;
        room->CurrentNode = std::make_shared<MessageNode>(NodeType::Text, 40101, 40101002, 50101002, account, "None",
                                                          std::vector<std::int32_t>{}, id, -1);
        // Not waiting for an answer; a test that wants choices sets the other status itself.
        room->CurrentNode->NodeStatus = NodeStatus::Normal;
        for (int i = 0; i < n; ++i) room->AddToHistory(NodeType::Text, account, 50101002, std::string("None"), {});
        // Nothing checks for a room with the same id, so a second call adds a second room.
        player().gameData->MessageList.push_back(room);
        return room;
    }

    // Both members are set up before the constructor's body runs, so the sink is in place when the
    // session is built, and it is still there when the destructor ends it.
    engine::MemoryAnalyticsSink analytics;
    engine::ScopedAnalyticsSink analyticsScope{analytics};

private:
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<engine::ui::UiSystem> ui_;
    engine::ui::Canvas* canvas_ = nullptr;
    UIController* registry_ = nullptr;
};

}  // namespace game::test
