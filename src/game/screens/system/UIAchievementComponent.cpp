/*
 * Shows one achievement record on a list line. ReadProperties takes the look from the template,
 * Bind caches the widgets, and SetData then picks the icon and tint and writes the texts. Both
 * states set icon and colour, so a line can be filled again after its state changed.
 */
#include "game/screens/system/UIAchievementComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/ImageLoader.h"
#include "game/widgets/ScreenParts.h"
#include "game/tables/AchievementTableData.h"
#include "game/tables/TableController.h"

namespace game {

void UIAchievementComponent::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    DisableIcon = props.String("DisableIcon", "");
    CompleteColor = props.ColorValue("CompleteColor", CompleteColor);
    UncompleteColor = props.ColorValue("UncompleteColor", UncompleteColor);
}

void UIAchievementComponent::Bind(const ScreenParts& parts) {
    Background = &parts.Get<engine::ui::Image>("");
    Icon = &parts.Get<engine::ui::Image>("Icon");
    Name = &parts.Get<engine::ui::Label>("Name");
    Description = &parts.Get<engine::ui::Label>("Description");
}

void UIAchievementComponent::SetData(const AchievementTableData& data, bool Complete) {
    if (Complete) {
        const auto icon = ImageLoader::GetAchievementByID(data.Id);
        // A completed achievement without a picture of its own shows the locked icon, but still
        // gets the completed colour.
        Icon->SetSprite(icon ? icon->path : DisableIcon);
        Background->color = CompleteColor;
    } else {
        Icon->SetSprite(DisableIcon);
        Background->color = UncompleteColor;
    }
    // Without the tables the labels keep the text they had.
    if (const TableController* tables = TableController::Instance()) {
        Name->SetText(tables->GetLocaliztionText(data.Name));
        Description->SetText(tables->GetLocaliztionText(data.Description));
    }
}

}  // namespace game
