/*
 * Opens a screen for a single post and hands the data to the preview component found by Bind,
 * which does the filling.
 */
#include "game/screens/social/UIPostPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/UIPlayerPostComponent.h"

namespace game {

void UIPostPopup::Bind(const ScreenParts& parts) {
    Component = &parts.Get<UIPlayerPostComponent>("Component");
    if (auto* close = parts.Find<engine::ui::Button>("Close")) close->onClick.AddListener([this] { Close(); });
    if (auto* background = parts.Find<engine::ui::Button>("Background")) background->onClick.AddListener([this] { Close(); });
}

void UIPostPopup::Show(const PostData& data) {
    UIControllerBasic::Show();
    Component->SetPost(data);
    // Has to follow SetPost, which resizes the text and may hide the picture; a layout done
    // earlier would use the old sizes.
    engine::ui::ForceLayout(gameObject());
}

}  // namespace game
