#include "game/screens/week/UINextDayPopup.h"

#include "engine/ui/Button.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/framework/widgets/ScreenParts.h"

namespace game {

UITAG UINextDayPopup::NextScreenFor(std::int32_t day, bool isDatingApp) {
    if (day >= kLastDay) return UITAG::None;
    switch (day) {
        case 4: return UITAG::Transition_VendingAndTesting;
        case 5: return UITAG::Transition_hospital;
        case 6: return UITAG::Transition_Mirrow;
        case 19: return UITAG::Ending;
        default: return isDatingApp ? UITAG::MatchTransition : UITAG::NextDayTransition;
    }
}

bool UINextDayPopup::IsOffered() {
    const PlayerController* player = PlayerController::Instance();
    const UIController* ui = UIController::Instance();
    if (!player || !player->gameData || !player->gameData->NextDay || !ui) return false;
    const UIControllerBasic* top = ui->CheckCurrentUI();
    return top && top->uiTag == UITAG::Newsfeed;
}

void UINextDayPopup::Bind(const ScreenParts& parts) {
    parts.Get<engine::ui::Button>("Card/Buttons/Next").onClick.AddListener([this] { OnClickNextDay(); });
    parts.Get<engine::ui::Button>("Card/Buttons/Later").onClick.AddListener([this] { OnClickLater(); });
}

void UINextDayPopup::Show() {
    if (!IsOffered()) return;
    UIControllerBasic::Show();
}

void UINextDayPopup::OnClickNextDay() {
    Close();
    const PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const UITAG next = NextScreenFor(player->gameData->StroyDay, player->gameData->isDatingApp);
    if (next != UITAG::None) controller().ShowUI(next);
}

void UINextDayPopup::OnClickLater() { Close(); }

}  // namespace game
