/*
 * Offers the step to the next day over the newsfeed and turns the Next click into the screen that
 * follows. Show lets a request through only while IsOffered holds. A click closes the popup before
 * anything else is decided, so every early return after that opens no further screen. The story
 * day is only read here, and the screen opened next receives no data from this code.
 */
#include "game/screens/week/UINextDayPopup.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/base/CompositeFormat.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/UITextPopUp.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

namespace game {

// The last-day test comes first, then the fixed days, and isDatingApp counts only for the rest:
// day 5 gives the hospital scene even in a dating-app week, while day 7 gives MatchTransition or
// NextDayTransition.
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
    animator_ = parts.Find<engine::ui::Animator>("");
}

// A refused request returns before the base Show, so neither the screen state nor the animator is
// touched.
void UINextDayPopup::Show() {
    if (!IsOffered()) return;
    UIControllerBasic::Show();
    if (animator_) animator_->SetTrigger("Show");
}

void UINextDayPopup::OnClickNextDay() {
    Close();
    const PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const std::int32_t day = player->gameData->StroyDay;
    const UITAG next = NextScreenFor(day, player->gameData->isDatingApp);
    if (next == UITAG::None) return;
    // The ending needs no further story, so day 19 opens it without a file for 20; day 18 goes on
    // only if the story of 19 exists.
    if (next != UITAG::Ending && !NextStoryExists(day + 1)) return;
    controller().ShowUI(next);
}

bool UINextDayPopup::NextStoryExists(std::int32_t week) {
    // Every way on from here starts the next week's story; without it the week would open empty.
    const std::string path = PlayerController::StoryPath(week);
    if (engine().resources().Exists(path, {".json"})) return true;
    engine::Log::Error(fmt::format("Story not found : {}; week {} cannot start, so the day stays open", path, week));
    if (auto* box = controller().GetController<UITextPopUp>(UITAG::TextPopup)) {
        const TableController* tables = TableController::Instance();
        const std::string text = tables ? tables->GetLocaliztionText(kMissingStoryText) : std::string();
        box->Show(FormatText(kMissingStoryText, text, {path}), nullptr, nullptr, true, true, true);
    }
    return false;
}

void UINextDayPopup::OnClickLater() { Close(); }

}  // namespace game
