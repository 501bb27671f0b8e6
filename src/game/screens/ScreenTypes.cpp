#include "game/screens/ScreenTypes.h"

#include "game/framework/widgets/WidgetTypes.h"
#include "game/screens/chat/ChatScreens.h"
#include "game/screens/home/HomeScreens.h"
#include "game/screens/social/SocialScreens.h"
#include "game/screens/system/SystemScreens.h"

namespace game {

void RegisterScreenTypes(engine::ui::TemplateFactory& factory) {
    RegisterWidgetTypes(factory);
    RegisterHomeScreens(factory);
    RegisterSystemScreens(factory);
    RegisterChatScreens(factory);
    RegisterSocialScreens(factory);
}

}  // namespace game
