#pragma once
// The chat app's screens and item components: the chat list, the conversation and the message
// bubble, registered with the template factory by RegisterScreenTypes.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterChatScreens(engine::ui::TemplateFactory& factory);

}  // namespace game
