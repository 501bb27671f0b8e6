#pragma once
// The week scenes (vending and testing, hospital, mirror) and the ending, with their small parts,
// registered with the template factory by RegisterScreenTypes.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterSceneScreens(engine::ui::TemplateFactory& factory);

}  // namespace game
