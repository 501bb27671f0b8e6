#pragma once
// The phone's home screen, registered with the template factory by RegisterScreenTypes.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterHomeScreens(engine::ui::TemplateFactory& factory);

}  // namespace game
