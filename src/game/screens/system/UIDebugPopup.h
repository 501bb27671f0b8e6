#pragma once
// The developer's console (screen tag DebugPopup), reachable from the settings only when the
// game was started with --debug: jump to a story knot in a flow, print a story variable, switch
// to another story week, copy the progress to the clipboard or paste one in. A week that is not a
// decimal number with a story, or a progress that does not decode, is refused with a message on
// the console and changes nothing.
#include "game/framework/UIControllerBasic.h"
#include "game/story/MessageNode.h"

#include <string>
#include <vector>

namespace engine::ui {
class InputField;
class Label;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UIDebugPopup : public UIControllerBasic {
public:
    void OnClickSkipStory();
    void OnClickCheckVar();
    void OnClickChangeWeek();
    void OutputRecord();
    void InputRecord();
    // The clipboard's text into the Record field.
    void PasteRecord();
    void NewMessageProcess(const std::vector<MessageNodePtr>& nodes);

    // The console's last message ("" before the first).
    const std::string& status() const { return status_; }

    // Parts: Panel/<Field>/Input (input fields) for Knot, Flow, Variable, Day, Record; the buttons
    // Panel/Knot/Go, Panel/Variable/Go, Panel/Day/Go, Panel/Record/Copy, Panel/Record/Paste, Panel/Record/Load;
    // Panel/Status (a label); Panel/Close.
    void Bind(const ScreenParts& parts);

private:
    engine::ui::InputField* Knot = nullptr;
    engine::ui::InputField* Flow = nullptr;
    engine::ui::InputField* Variable = nullptr;
    engine::ui::InputField* Day = nullptr;
    engine::ui::InputField* Record = nullptr;
    void Say(std::string message);
    engine::ui::Label* statusLabel_ = nullptr;
    std::string status_;
};

}  // namespace game
