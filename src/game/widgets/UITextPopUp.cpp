/*
 * Links the buttons of a confirmation box to two stored actions. Bind must run before the Show
 * that takes a text, which writes through the part pointers Bind sets. A press goes through
 * YesActionFunc or NoActionFunc to Choose, which closes the box if AutoClose is set and runs the
 * action.
 */
#include "game/widgets/UITextPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/widgets/ClickEvent.h"
#include "game/widgets/ScreenParts.h"

namespace game {

void UITextPopUp::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    // Choice yields a position in the list, so 0 stands for "Yes", which is also the default.
    oneRunsYes_ = props.Choice("oneButtonRuns", {"Yes", "No"}, 0) == 0;
}

void UITextPopUp::Bind(const ScreenParts& parts) {
    content = &parts.Get<engine::ui::Label>("Panel/Text");
    yesButton = &parts.Get<engine::ui::Button>("Panel/Buttons/Yes");
    noButton = &parts.Get<engine::ui::Button>("Panel/Buttons/No");
    OneButton = &parts.Get<engine::ui::Button>("Panel/Buttons/One");
    yesButton->onClick.AddListener([this] { YesActionFunc(); });
    noButton->onClick.AddListener([this] { NoActionFunc(); });
    OneButton->onClick.AddListener([this] { oneRunsYes_ ? YesActionFunc() : NoActionFunc(); });
    parts.Get<ClickEvent>("Background").EndCallBackFunction.AddListener([this] { OnClickBackground(); });
}

void UITextPopUp::Show(const std::string& text, Action yes, Action no, bool autoClose, bool OneOption, bool closeOnBackground) {
    // An open box is only refilled, without going through the opening again.
    if (!gameObject().activeSelf()) Show();
    content->SetText(text);
    yesAction = std::move(yes);
    noAction = std::move(no);
    AutoClose = autoClose;
    backgroundClose = closeOnBackground;
    yesButton->gameObject().SetActive(!OneOption);
    noButton->gameObject().SetActive(!OneOption);
    OneButton->gameObject().SetActive(OneOption);
}

// A missing action is skipped, but closing and clearing still take place.
void UITextPopUp::Choose(Action& action) {
    if (AutoClose) Close();
    // The action may open the box again with actions of its own: run a copy, then forget.
    if (Action run = action) run();
    ClearCallback();
}

void UITextPopUp::YesActionFunc() { Choose(yesAction); }
void UITextPopUp::NoActionFunc() { Choose(noAction); }

void UITextPopUp::OnClickBackground() {
    if (backgroundClose) Close();
    ClearCallback();
}

void UITextPopUp::ClearCallback() {
    yesAction = nullptr;
    noAction = nullptr;
}

}  // namespace game
