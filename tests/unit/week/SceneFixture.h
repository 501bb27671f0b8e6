#pragma once
// A headless game for the scene tests: the shipped templates and tables, the screen registry on a
// canvas, and a progress at the end of a day (NextDay set), so that a scene that hands the week
// over starts the next story day.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/framework/widgets/AudioManager.h"
#include "game/screens/ScreenTypes.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace game::testing {

inline engine::EngineConfig SceneConfig() {
    static int made = 0;
    engine::EngineConfig c;
    c.resourceRoot = VELMORA_RESOURCES;
    c.dataDir = std::filesystem::temp_directory_path() / ("velmora-week-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(c.dataDir);
    return c;
}

struct SceneFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 90;
    engine::Engine engine{SceneConfig()};
    engine::ui::UiSystem ui{engine.resources(), {}};
    UIController* screens = nullptr;
    PlayerController* player = nullptr;

    void SetUp() override {
        UIController::ResetStatus();
        PlayerController::ResetStatus();
        TableController::ResetStatus();
        InkManager::ResetStatus();
        AudioManager::ResetStatus();
        RegisterScreenTypes(ui.templates());
        engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
        screens = &canvas.gameObject().AddComponent<UIController>();
        screens->SetScreenLoader(TemplateScreenLoader(ui.templates()));
        ASSERT_TRUE(TableController::Instance()->InitCSV());
        player = PlayerController::Instance();
        player->gameData = std::make_unique<GameData>();
        player->gameData->Init(10);
        player->gameData->NextDay = true;
    }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) engine.RunFrame(kFrame);
    }
    template <class T> T& Open(UITAG tag) {
        T* scene = screens->GetController<T>(tag);
        EXPECT_NE(scene, nullptr) << UITagName(tag);
        scene->Show();
        engine.RunFrame(kFrame);
        return *scene;
    }
    engine::Object& Part(const UIControllerBasic& screen, const std::string& path) {
        engine::Object* o = screen.gameObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool Active(const UIControllerBasic& screen, const std::string& path) { return Part(screen, path).activeInHierarchy(); }
    std::int32_t Day() const { return player->gameData->StroyDay; }
};

}  // namespace game::testing
