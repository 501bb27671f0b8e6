#include "game/screens/ScreenTypes.h"

#include "game/widgets/ReaderTextScale.h"
#include "game/widgets/WidgetTypes.h"
#include "game/screens/chat/ChatScreens.h"
#include "game/screens/home/HomeScreens.h"
#include "game/screens/social/SocialScreens.h"
#include "game/screens/system/SystemScreens.h"
#include "game/screens/week/SceneScreens.h"
#include "game/screens/week/WeekScreens.h"

#include <algorithm>
#include <array>

namespace game {

void RegisterScreenTypes(engine::ui::TemplateFactory& factory) {
    RegisterWidgetTypes(factory);
    RegisterHomeScreens(factory);
    RegisterSystemScreens(factory);
    RegisterChatScreens(factory);
    RegisterSocialScreens(factory);
    RegisterWeekScreens(factory);
    RegisterSceneScreens(factory);
}

namespace {
// The screens whose texts follow the reader's text size: the chats, the feed and the notification
// list. The push banner is a strip of fixed height, three lines, and keeps its size.
constexpr std::array<std::string_view, 6> kReaderTextScreens = {
    "Message", "MessageList", "Newsfeed", "Newsfeed_SinglePost", "CommentPopup", "NotificationList"};
}  // namespace

UIController::ScreenLoader TemplateScreenLoader(engine::ui::TemplateFactory& factory) {
    return [&factory](const std::string& path, engine::Object& parent) -> engine::Object* {
        std::string_view name = path;
        if (name.starts_with(UIController::UIComponentPath)) name.remove_prefix(UIController::UIComponentPath.size());
        engine::Object* root = factory.Instantiate(name, parent).object;
        if (root && std::find(kReaderTextScreens.begin(), kReaderTextScreens.end(), name) != kReaderTextScreens.end())
            root->AddComponent<ReaderTextScale>().Refresh();
        return root;
    };
}

}  // namespace game
