#pragma once
// The one place where the game's component types join the toolkit's template factory: the screen
// helpers and every screen class, area by area. GameApp calls it before the first template is made.
#include "engine/ui/TemplateFactory.h"
#include "game/framework/UIController.h"

namespace game {

void RegisterScreenTypes(engine::ui::TemplateFactory& factory);

// The screen registry's loader on the toolkit's templates: "UIComponent/Main" is made from the
// template "Main". The factory must outlive the registry.
UIController::ScreenLoader TemplateScreenLoader(engine::ui::TemplateFactory& factory);

}  // namespace game
