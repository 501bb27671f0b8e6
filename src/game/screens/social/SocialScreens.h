#pragma once
// The social screens and their item parts as component types of the screen templates: the
// newsfeed and its post cards, comments and polls, the reply popup, the single-post view, the
// profiles, the player's posts, the notifications and the push banner, the image viewer.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterSocialScreens(engine::ui::TemplateFactory& factory);

}  // namespace game
