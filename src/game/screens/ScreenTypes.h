#pragma once
// The one place where the game's component types join the toolkit's template factory: the screen
// helpers and every screen class, area by area. GameApp calls it before the first template is made.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterScreenTypes(engine::ui::TemplateFactory& factory);

}  // namespace game
