/*
 * Registers UIMain with the template factory under the name "UIMain".
 */
#include "game/screens/home/HomeScreens.h"

#include "game/widgets/ScreenMaker.h"
#include "game/screens/home/UIMain.h"

namespace game {

void RegisterHomeScreens(engine::ui::TemplateFactory& factory) { RegisterScreen<UIMain>(factory, "UIMain"); }

}  // namespace game
