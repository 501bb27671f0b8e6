#pragma once
// The credits (screen tag Credits): the people and tools the game is made with and the licences
// of its assets, under the logo in the player's language. Opened from the settings it simply
// closes; shown with the restart option, closing asks whether to begin a new game.
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace engine::ui {
class Image;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UICredits : public UIControllerBasic {
public:
    static constexpr std::int32_t RestartTextID = 10007;

    using UIControllerBasic::Show;
    void Show(bool Restart);
    void Close() override;
    void OnConfirmRestart();

    // Template: "LogoSpriteEN", "LogoSpriteZH".
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Logo (an image), Close (a button).
    void Bind(const ScreenParts& parts);

private:
    bool IsRestart = false;
    engine::ui::Image* Logo = nullptr;
    std::string LogoSpriteEN, LogoSpriteZH;
};

}  // namespace game
