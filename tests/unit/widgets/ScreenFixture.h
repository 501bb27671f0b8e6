#pragma once
// The game's screens on a headless engine: the shipped resources and templates, a UI system
// without a renderer, and the screen registry on a canvas loading templates through the toolkit.
#include "EngineConfig.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/UIController.h"
#include "game/screens/ScreenTypes.h"

#include <gtest/gtest.h>

namespace widget_test {

struct ScreenFixture : ::testing::Test {
    engine::Engine engine{widget_test::ShippedResources()};
    engine::ui::UiSystem ui{engine.resources(), {}};
    game::UIController* screens = nullptr;

    void SetUp() override {
        game::UIController::ResetStatus();
        game::RegisterScreenTypes(ui.templates());
        engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
        screens = &canvas.gameObject().AddComponent<game::UIController>();
        screens->SetScreenLoader(game::TemplateScreenLoader(ui.templates()));
    }
};

}  // namespace widget_test
