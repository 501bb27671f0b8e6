#pragma once
// The achievement list (screen tag AchievementPopup): every achievement of the table in table
// order, complete or not, and the share completed ("{0:0}%"). It opens over what was there
// (the settings, a banner, the notification list) and closing returns there.
#include "game/framework/UIControllerBasic.h"

#include <string>
#include <vector>

namespace engine::ui {
class Label;
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class ScreenParts;
class UIAchievementComponent;

class UIAchievementPopup : public UIControllerBasic {
public:
    // The lines, one per achievement, in the table's order.
    const std::vector<UIAchievementComponent*>& lines() const { return ComponentList; }

    using UIControllerBasic::Show;
    void Show() override;

    // The completed share as the list shows it: 1 of 3 gives "33%", 2 of 3 "67%"; an empty
    // table gives "0%".
    static std::string PercentText(std::size_t complete, std::size_t total);

    // Template: "ComponentPrefab" (the line template).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Panel/Scroll/Content, Panel/Percent, Panel/Close.
    void Bind(const ScreenParts& parts);

private:
    engine::Object* Content = nullptr;
    engine::ui::Label* Percent = nullptr;
    std::string ComponentPrefab = "AchievementLine";
    std::vector<UIAchievementComponent*> ComponentList;
    void Fill();
    engine::ui::UiSystem* system_ = nullptr;
};

}  // namespace game
