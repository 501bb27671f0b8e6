/*
 * Wires one close button whose path the template may set, so ReadProperties has to run before
 * Bind, which looks the button up by that path.
 */
#include "game/screens/system/PlaceholderScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/TemplateFactory.h"
#include "game/widgets/ScreenParts.h"

namespace game {

void PlaceholderScreen::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    closePath_ = props.String("close", closePath_);
}

void PlaceholderScreen::Bind(const ScreenParts& parts) {
    parts.Get<engine::ui::Button>(closePath_).onClick.AddListener([this] { Close(); });
}

}  // namespace game
