#pragma once
// The base of the week scenes (vending and testing, hospital, mirror). A scene is never pushed on
// the screen stack, so the back key never reaches it; it is drawn in front of every screen while
// it is open. Closing puts the cover (screen tag UITransition) over it at once and hides the scene
// one second later, so the change of screens beneath is never seen; a scene's own closing work
// runs after that second (AfterHidden). A scene closes once per opening: a second Close while it
// is already closing does nothing.
#include "game/framework/UIControllerBasic.h"

namespace game {

class WeekScene : public UIControllerBasic {
public:
    static constexpr float kHideDelay = 1.0f;

    void Show() override;
    void PlayUIAnimation(bool isShow) override;
    bool closing() const { return closing_; }

protected:
    // Runs once the scene is hidden, one second after Close.
    virtual void AfterHidden() {}
    // Hands the ended week over with an empty to-do list: the next story day starts when the day
    // is over.
    static void HandOverWeek();
    static void ShowNewsfeed();
    // Shows the cover (screen tag UITransition) over the closing scene.
    static void ShowCover();

private:
    engine::Routine HideLater();
    bool closing_ = false;
};

}  // namespace game
