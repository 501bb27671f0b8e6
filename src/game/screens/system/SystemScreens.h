#pragma once
// The loading screen, the settings and the screens they lead to, and the stand-in screens of the
// apps still to come, registered with the template factory by RegisterScreenTypes.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterSystemScreens(engine::ui::TemplateFactory& factory);

}  // namespace game
