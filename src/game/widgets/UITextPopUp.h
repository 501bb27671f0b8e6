#pragma once
// The game's one confirmation box (screen tag TextPopup): a text with yes and no buttons, or one
// button, and optionally a tap on the background that closes it. The actions are forgotten after
// every choice, so a box never runs an old caller's action.
#include "game/framework/UIControllerBasic.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UITextPopUp : public UIControllerBasic {
public:
    using Action = std::function<void()>;

    using UIControllerBasic::Show;
    // Opens the box (or re-fills the open one) with `text` and the actions.
    void Show(const std::string& text, Action yes, Action no, bool autoClose, bool OneOption, bool backgroundClose);
    void YesActionFunc();
    void NoActionFunc();
    void OnClickBackground();
    void Close() override { UIControllerBasic::Close(); }
    void ClearCallback();
    engine::ui::Button* GetYesButton() const { return yesButton; }
    // A choice still runs an action (both are dropped once one has run, or on a background tap).
    bool hasActions() const { return yesAction || noAction; }

    // Template: "oneButtonRuns": "Yes" or "No", the choice the single button makes.
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Panel/Text, Panel/Buttons/Yes, Panel/Buttons/No, Panel/Buttons/One, Background.
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Label* content = nullptr;
    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;
    engine::ui::Button* OneButton = nullptr;
    Action yesAction;
    Action noAction;
    bool AutoClose = false;
    bool backgroundClose = false;
    void Choose(Action& action);
    bool oneRunsYes_ = true;
};

}  // namespace game
