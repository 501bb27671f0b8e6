#pragma once
// A headless game for the scene tests: a game session on the shipped templates and tables, the
// screen registry on a canvas, and a progress at the end of a day (NextDay set), so that a scene
// that hands the week over starts the next story day.
#include "../widgets/ScreenFixture.h"
#include "game/core/PlayerController.h"
#include "game/widgets/AudioManager.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game::testing {

struct SceneFixture : widget_test::ScreenFixture {
    static constexpr float kFrame = 1.0f / 90;
    PlayerController* player = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(session.LoadTables());
        player = &session.player();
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
