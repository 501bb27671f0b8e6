#pragma once
// The notification list (screen tag NotificationList): every notification, newest first, one line
// each; opening the list marks them all read (lines filled before that show them unread).
// Parts: Scroll/Content (the lines' parent); optional Header/Back.
// Template: "NotificationComponent" (the line template).
#include "game/framework/UIControllerBasic.h"

#include <string>
#include <vector>

namespace engine::ui {
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class ScreenParts;
class UINotificationComponent;

class UINotificationList : public UIControllerBasic {
public:

    using UIControllerBasic::Show;
    void Show() override;
    void UpdatePage() override { Init(); }
    void Close() override { UIControllerBasic::Close(); }
    void Init();

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    std::string NotificationComponent = "NotificationLine";
    engine::Object* NotifScrollLayout = nullptr;
    std::vector<UINotificationComponent*> NotificationObjectList;
    engine::ui::UiSystem* system_ = nullptr;
};

}  // namespace game
