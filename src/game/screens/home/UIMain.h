#pragma once
// The phone's home screen (screen tag Main): the six app buttons with their red dots, the
// player's avatar and the logo in the player's language. It stays beneath the other screens;
// once it has been active for more than a second it keeps the buttons and red dots current and
// writes the saved game on every frame.
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UIMain : public UIControllerBasic {
public:
    static constexpr float kSaveAfter = 1.0f;  // seconds active before the per-frame work starts

    using UIControllerBasic::Show;
    void Show() override;
    void SetLogo();
    // The player's card: name and week, in the player's language.
    void FillCard();
    void UpdateButtonState();
    void UpdateReddot();

    void OnClickNotification();
    void OnClickSetting();
    void OnClickMessage();
    void OnClickNewsfeed();
    void OnClickProfile();
    void OnClickPostButton();

    // Template: "LogoSpriteEN", "LogoSpriteZH" (picture paths).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Logo, Card/Avatar, Card/Name, Card/Week, and the apps Grid/Notification,
    // Grid/Profile, Grid/Setting, Dock/Message, Dock/Newsfeed, Dock/Post, each with a Reddot.
    void Bind(const ScreenParts& parts);

protected:
    void OnUpdate(float dt) override;

private:
    engine::Object* NotificationReddot = nullptr;
    engine::Object* MessageReddot = nullptr;
    engine::Object* NewsfeedReddot = nullptr;
    engine::Object* ProfileReddot = nullptr;  // keeps the template's state
    engine::Object* PostReddot = nullptr;
    engine::ui::Button* NotificationButton = nullptr;
    engine::ui::Button* SettingButton = nullptr;
    engine::ui::Button* MessageButton = nullptr;
    engine::ui::Button* NewsfeedButton = nullptr;
    engine::ui::Button* ProfileButton = nullptr;
    engine::ui::Button* PostButton = nullptr;
    engine::ui::Image* PlayerAvatar = nullptr;
    float UpdateTimer = 0;
    engine::ui::Image* Logo = nullptr;
    std::string LogoSpriteEN;
    std::string LogoSpriteZH;

    engine::ui::Label* name_ = nullptr;
    engine::ui::Label* week_ = nullptr;
};

}  // namespace game
