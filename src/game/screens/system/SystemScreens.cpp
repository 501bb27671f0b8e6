#include "game/screens/system/SystemScreens.h"

#include "game/framework/widgets/ScreenMaker.h"
#include "game/screens/system/PlaceholderScreen.h"
#include "game/screens/system/UILoading.h"

namespace game {

void RegisterSystemScreens(engine::ui::TemplateFactory& factory) {
    RegisterScreen<UILoading>(factory, "UILoading");
    RegisterScreen<PlaceholderScreen>(factory, "PlaceholderScreen");
}

}  // namespace game
