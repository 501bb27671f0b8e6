/*
 * Lists the achievements of the table with the player's state and the completed share. Each Show
 * refills the list: lines made earlier are reused in place, and new ones are instantiated from the
 * line template only when the table has more rows than there are lines. The UI system kept by
 * ReadProperties supplies the templates for that.
 */
#include "game/screens/system/UIAchievementPopup.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/system/UIAchievementComponent.h"
#include "game/tables/TableController.h"

#include <cmath>

namespace game {

void UIAchievementPopup::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    ComponentPrefab = props.String("ComponentPrefab", ComponentPrefab);
}

void UIAchievementPopup::Bind(const ScreenParts& parts) {
    Content = &parts.Object("Panel/Scroll/Content");
    Percent = &parts.Get<engine::ui::Label>("Panel/Percent");
    parts.Get<engine::ui::Button>("Panel/Close").onClick.AddListener([this] { Close(); });
}

std::string UIAchievementPopup::PercentText(std::size_t complete, std::size_t total) {
    // Avoids 0 / 0, which would hand lround a value that is not a number.
    if (total == 0) return "0%";
    const double share = static_cast<double>(complete) / static_cast<double>(total) * 100.0;
    // Halves round away from zero: 1 of 8 is 12.5 and gives "13%".
    return std::to_string(std::lround(share)) + "%";
}

void UIAchievementPopup::Show() {
    // Filled before the base class shows the screen, so it opens with the current state.
    Fill();
    UIControllerBasic::Show();
}

void UIAchievementPopup::Fill() {
    const TableController* tables = TableController::Instance();
    const PlayerController* player = PlayerController::Instance();
    if (!tables) return;
    std::size_t i = 0, complete = 0;
    for (const auto& [id, row] : tables->_AchevementTable) {
        if (i >= ComponentList.size()) {
            auto made = system_ ? system_->templates().Instantiate(ComponentPrefab, *Content) : engine::ui::InstantiateResult{};
            auto* line = made ? made.object->GetComponent<UIAchievementComponent>() : nullptr;
            if (!line) {
                engine::Log::Error("The achievement line template " + ComponentPrefab + " gives no UIAchievementComponent");
                // An object without the component is removed again, so no stray line stays under
                // Content.
                if (made) made.object->Destroy();
                break;
            }
            ComponentList.push_back(line);
        }
        // Without a player every achievement counts as not complete.
        const bool done = player && player->GetAchievement(id);
        ComponentList[i]->SetData(row, done);
        if (done) ++complete;
        ++i;
    }
    Percent->SetText(PercentText(complete, tables->_AchevementTable.size()));
}

}  // namespace game
