#pragma once
// A screen made in code rather than from a template: a dimmed backdrop, a card with a short
// message and, when it may be closed, a "Close" control (the back key closes it too). It stands in
// for a screen whose template is missing or broken, in that screen's kind, and shows the errors
// that stop the game. Its texts are not localized: the tables may be what is broken.
#include "game/framework/UIController.h"
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace game {

class StandInScreen : public UIControllerBasic {
public:
    // Makes the stand-in's objects under `parent` and returns the root (inactive until shown).
    static engine::Object& Make(engine::Object& parent, const std::string& name, const std::string& message, bool closable);
    // The maker the screen registry uses.
    static UIController::StandInMaker Maker();

    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace game
