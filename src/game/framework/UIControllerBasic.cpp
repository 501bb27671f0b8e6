#include "game/framework/UIControllerBasic.h"

#include "game/framework/UIController.h"

namespace game {

UIController& UIControllerBasic::controller() const { return *UIController::Instance(); }

void UIControllerBasic::Show() {
    UIController& ui = controller();
    if (ui.CheckCurrentUI() == this && IsShow()) return;
    gameObject().SetActive(true);
    PlayUIAnimation(true);
    // Draw order follows at once, not at the end of the animation.
    if (uiType == UIType::Normal) gameObject().SetAsFirstSibling();
    else if (uiType == UIType::PopUp) gameObject().SetAsLastSibling();
}

void UIControllerBasic::Close() {
    UIController& ui = controller();
    if (uiType == UIType::StackedNormal) {
        if (ui.CheckCurrentUI() == this) ui.RemoveFromStack();
        ui.ModifyPreviousUI(true);
    }
    PlayUIAnimation(false);
}

void UIControllerBasic::SwitchUIState(bool IsShow) {
    UIController& ui = controller();
    if (IsShow) {
        switch (uiType) {
            case UIType::StackedNormal:
                ui.ModifyPreviousUI(false);
                ui.PushToUIStack(this);
                break;
            case UIType::PopUp:
                ui.ModifyPreviousUI(true);
                ui.PushToUIStack(this);
                break;
            case UIType::Normal:
                ui.PopAllFromUIStack();
                // A screen that was lower on the stack was deactivated with the rest; it is the
                // one being shown, so it stays visible.
                gameObject().SetActive(true);
                ui.PushToUIStack(this);
                break;
            case UIType::Standalone:
                break;
        }
        return;
    }
    if (ui.CheckCurrentUI() == this) ui.RemoveFromStack();
    if (UIControllerBasic* top = ui.CheckCurrentUI()) top->UpdatePage();
    gameObject().SetActive(false);
}

void UIControllerBasic::Update(float dt) {
    if (resourcesUpdateFlag) {
        resourcesUpdateFlag = false;
        UpdateWithResources();
    }
    OnUpdate(dt);
}

}  // namespace game
