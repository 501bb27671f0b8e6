#pragma once
// The base of every screen. Show() activates the screen and plays its show animation; when the
// animation ends the screen enters the screen stack by its stacking kind. Close() plays the hide
// animation, then takes the screen off the stack and deactivates it. Screens override the virtual
// operations to fill in their content, animate, or react to the back key.
#include "engine/core/Object.h"
#include "game/framework/UITAG.h"

namespace game {

class UIController;

class UIControllerBasic : public engine::Component {
public:
    UITAG uiTag = UITAG::None;       // written by the registry when it creates the screen
    UIType uiType = UIType::Normal;  // from the screen template
    bool isCache = false;            // from the screen template: never released by the registry
    bool resourcesUpdateFlag = false;

    // --- virtual operations, in this order
    virtual void Show();
    virtual void Close();
    virtual void OnPressBackButton() { Close(); }
    // Re-reads the screen's content when it becomes the top of the stack again.
    virtual void UpdatePage() {}
    virtual void UpdateWithResources() {}
    // An animating screen starts its animation here and calls the base (or EndUIAnimation) when
    // it is over.
    virtual void PlayUIAnimation(bool isShow) { EndUIAnimation(isShow); }
    virtual void EndUIAnimation(bool isShow) { SwitchUIState(isShow); }

    void SwitchUIState(bool IsShow);
    bool IsShow() const { return gameObject().activeSelf(); }
    void SetResourceUpdateFlag() { resourcesUpdateFlag = true; }

protected:
    // Every frame while active; screens override OnUpdate rather than Update.
    virtual void OnUpdate(float /*dt*/) {}
    UIController& controller() const;

private:
    void Update(float dt) final;
};

}  // namespace game
