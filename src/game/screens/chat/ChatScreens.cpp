#include "game/screens/chat/ChatScreens.h"

namespace game {

// The chat screens register here, one line each, with RegisterScreen<T>(factory, "UIMessageList")
// (game/framework/widgets/ScreenMaker.h): the type name is the one the templates under
// resources/UIComponent use.
void RegisterChatScreens(engine::ui::TemplateFactory& /*factory*/) {}

}  // namespace game
