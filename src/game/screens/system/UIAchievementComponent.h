#pragma once
// One line of the achievement list: the icon (or the locked picture while not complete), the
// name and the description, on a background tinted by the state.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <string>

namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class AchievementTableData;
class ScreenParts;

class UIAchievementComponent : public engine::Component {
public:
    // The icon of an achievement not yet complete, and the line's colour when complete or not
    // (from the template).
    const std::string& disabledIcon() const { return DisableIcon; }
    const engine::ui::Color& color(bool complete) const { return complete ? CompleteColor : UncompleteColor; }

    void SetData(const AchievementTableData& data, bool Complete);

    // Template: "DisableIcon" (picture path), "CompleteColor", "UncompleteColor".
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: "" (the background image), Icon, Name, Description.
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Image* Background = nullptr;
    std::string DisableIcon;
    engine::ui::Image* Icon = nullptr;
    engine::ui::Label* Name = nullptr;
    engine::ui::Label* Description = nullptr;
    engine::ui::Color CompleteColor{1, 1, 1, 1};
    engine::ui::Color UncompleteColor{1, 1, 1, 1};
};

}  // namespace game
