#pragma once
// The game's screens on a game session: the shipped resources and templates, a UI system without
// a renderer, and the screen registry on a canvas loading templates through the toolkit.
#include "Parts.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/UIController.h"
#include "game/screens/ScreenTypes.h"

#include <gtest/gtest.h>

namespace widget_test {

struct ScreenFixture : ::testing::Test {
    static game::GameSessionConfig ShippedSession() {
        engine::Log::SetConsole(false);
        return {.resourceRoot = VELMORA_RESOURCES};
    }

    game::GameSession session{ShippedSession()};
    engine::Engine& engine = session.engine();
    engine::ui::UiSystem ui{engine.resources(), {}};
    game::UIController* screens = nullptr;

    void SetUp() override {
        game::RegisterScreenTypes(ui.templates());
        engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
        screens = &canvas.gameObject().AddComponent<game::UIController>();
        screens->SetScreenLoader(game::TemplateScreenLoader(ui.templates()));
    }
};

}  // namespace widget_test
