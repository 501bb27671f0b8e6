#pragma once
// The settings screen (screen tag Setting): the music, effects and message-waiting switches, the
// language, and for comfort the text size of the chats, feed and notifications and reduced motion;
// the way to the records, the achievements and the credits, and the reset to a new game. The
// debug button shows only when the game was started for development.
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UISetting : public UIControllerBasic {
public:
    static inline const char* const EnglishCaption = "English";
    static inline const char* const ChineseCaption = "繁體中文";
    static constexpr std::int32_t ResetTextID = 10006;

    // The switch picture of a setting that is on, or off.
    const std::string& togglePicture(bool on) const { return on ? ToggleOn : ToggleOff; }

    using UIControllerBasic::Show;
    void Show() override;
    void UpdatePage() override { Fill(); }

    void OnClickSoundEffect();
    void OnClickMusic();
    void OnClicWatingMessage();
    void OnClickLanguage();
    void OnClickTextSize();
    void OnClickReducedMotion();
    void OnClickResetRecord();
    void OnConfrimReset();
    void OnClickCredits();
    void OnClickRecrodList();
    void OnClickAchievement();
    void OnClickDebugButton();
    void OnClickEndingTest() {}

    // Template: "ToggleOn", "ToggleOff" (the switch pictures).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Panel/<Row>/Switch for Music, Sound, MessageWating, ReducedMotion;
    // Panel/Language/Button (its Caption label), Panel/TextSize/Button (its Caption label);
    // Panel/Records, Panel/Achievements, Panel/Credits, Panel/Reset, Panel/Debug; Header/Back.
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Button* Music = nullptr;
    engine::ui::Button* Sound = nullptr;
    engine::ui::Button* MessageWating = nullptr;
    engine::ui::Button* ReducedMotion = nullptr;
    std::string ToggleOn, ToggleOff;
    engine::Object* DebugButton = nullptr;
    engine::ui::Label* LangButton = nullptr;
    engine::ui::Label* TextSizeCaption = nullptr;

    void Fill();
    void ShowSwitch(engine::ui::Button& button, bool on);
    void ShowTextSize();
};

}  // namespace game
