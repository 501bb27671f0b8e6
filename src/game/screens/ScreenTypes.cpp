#include "game/screens/ScreenTypes.h"

#include "game/framework/widgets/WidgetTypes.h"
#include "game/screens/chat/ChatScreens.h"
#include "game/screens/home/HomeScreens.h"
#include "game/screens/social/SocialScreens.h"
#include "game/screens/system/SystemScreens.h"
#include "game/screens/week/SceneScreens.h"

namespace game {

void RegisterScreenTypes(engine::ui::TemplateFactory& factory) {
    RegisterWidgetTypes(factory);
    RegisterHomeScreens(factory);
    RegisterSystemScreens(factory);
    RegisterChatScreens(factory);
    RegisterSocialScreens(factory);
    RegisterSceneScreens(factory);
}

UIController::ScreenLoader TemplateScreenLoader(engine::ui::TemplateFactory& factory) {
    return [&factory](const std::string& path, engine::Object& parent) -> engine::Object* {
        std::string_view name = path;
        if (name.starts_with(UIController::UIComponentPath)) name.remove_prefix(UIController::UIComponentPath.size());
        return factory.Instantiate(name, parent).object;
    };
}

}  // namespace game
