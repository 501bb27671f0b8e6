#pragma once
// The title shown at the very first start of a new game (screen tag Loading): it starts the main
// theme each time it becomes active and waits for the player to confirm; confirming closes it and
// lets the game begin.
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace engine::ui {
class Animator;
class Image;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UILoading : public UIControllerBasic {
public:
    static inline const char* const Theme = "Velmora_BGM";

    void OnClickConfirm();
    // Template: "LogoSpriteEN", "LogoSpriteZH" (the title's logo in each language).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Logo (an image), Confirm (a button); the screen itself is a button too.
    void Bind(const ScreenParts& parts);

protected:
    void OnEnable() override;

private:
    engine::ui::Animator* SelfAnimator = nullptr;  // the template's; the game's logic does not drive it
    engine::ui::Image* Logo = nullptr;
    std::string LogoSpriteEN, LogoSpriteZH;
    bool started_ = false;
};

}  // namespace game
