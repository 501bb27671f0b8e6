/*
 * Builds one running game around an engine and takes it down again so that another can follow in
 * the same process. The constructor clears the managers' destroyed marks, then sets up the data
 * folder, the platform and the engine; Start() adds the controller, and running frames does the
 * rest. Teardown depends on its order, since managers register their resets while the engine is
 * being destroyed.
 */
#include "game/core/GameSession.h"

#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/framework/UIControllerBasic.h"
#include "game/story/InkManager.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace game {

namespace {

GameSession* gCurrent = nullptr;

std::filesystem::path FreshDataDir() {
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-session-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder under " + pattern);
    return pattern;
}

}  // namespace

GameSession* GameSession::Current() { return gCurrent; }

void GameSession::ResetAtTeardown(void (*reset)()) { teardown_.Add(reset); }

GameSession::GameSession(GameSessionConfig config) {
    // Thrown before gCurrent is touched, so the session already running stays registered.
    if (gCurrent) throw std::logic_error("a game session is already running in this process");
    gCurrent = this;
    // Managers left over from a game that ran without a session start afresh too.
    GameController::ResetStatus();
    PlayerController::ResetStatus();
    TableController::ResetStatus();
    InkManager::ResetStatus();
    UIController::ResetStatus();
    ownsDataDir_ = config.dataDir.empty();
    dataDir_ = ownsDataDir_ ? FreshDataDir() : config.dataDir;
    std::unique_ptr<engine::Platform> platform =
        config.platform ? std::move(config.platform) : std::make_unique<engine::Platform>(config.seed);
    // Must come before platform is moved into the engine, which leaves it null here.
    if (config.language) platform->SetLanguage(*config.language);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{.resourceRoot = config.resourceRoot,
                                                                    .dataDir = dataDir_,
                                                                    .seed = config.seed,
                                                                    .headless = config.headless},
                                               std::move(platform));
    RoomHost::Install(&rooms_);
    engine_->AddFrameEndHook([] {
        // Existing() rather than Instance(), so that a frame with no player controller does not
        // create one.
        if (PlayerController* player = PlayerController::Existing()) player->SavePoint();
    });
}

GameSession::~GameSession() {
    // Explicit, because members go in reverse order of declaration and teardown_ would otherwise
    // be gone before the managers add their resets to it.
    engine_.reset();  // the scene with every manager (each asks to be reset), then the services
    RoomHost::Install(nullptr);
    teardown_.Run();
    if (ownsDataDir_) {
        // The error_code form reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    gCurrent = nullptr;
}

TableController& GameSession::tables() { return *TableController::Instance(); }
PlayerController& GameSession::player() { return *PlayerController::Instance(); }
InkManager& GameSession::ink() { return *InkManager::Instance(); }

TableLoadResult GameSession::LoadTables() { return tables().InitCSV(); }

GameController& GameSession::Start() {
    if (!controller_) {
        engine::Object& object = engine_->scene().CreateObject("GameController");
        controller_ = &object.AddComponent<GameController>();
        engine_->scene().DontDestroyOnLoad(object);
    }
    return *controller_;
}

GameController& GameSession::StartNow() {
    GameController& controller = Start();
    engine_->RunFrame();
    return controller;
}

void GameSession::UseStandInScreens() {
    UIController* screens = UIController::Instance();
    if (!screens) return;
    screens->SetScreenLoader([](const std::string& path, engine::Object& parent) -> engine::Object* {
        // The object is named after the last part of the path: "A/B/Chat" gives "Chat". A path
        // without a slash is kept whole, as npos + 1 is 0.
        engine::Object& screen = parent.AddChild(path.substr(path.find_last_of('/') + 1));
        screen.AddComponent<UIControllerBasic>();
        return &screen;
    });
}

void GameSession::RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame();
}

}  // namespace game
