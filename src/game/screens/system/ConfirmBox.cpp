/*
 * Looks up the shared text popup and the localized question and hands both callbacks to the popup;
 * the return value tells only whether the question was put, never the answer.
 */
#include "game/screens/system/ConfirmBox.h"

#include "engine/log/Log.h"
#include "game/framework/UIController.h"
#include "game/widgets/UITextPopUp.h"
#include "game/tables/TableController.h"

namespace game {

bool AskToConfirm(std::int32_t textId, std::function<void()> yes, std::function<void()> no) {
    UIController* ui = UIController::Instance();
    const TableController* tables = TableController::Instance();
    auto* box = ui ? ui->GetController<UITextPopUp>(UITAG::TextPopup) : nullptr;
    // On false neither callback has run.
    if (!box || !tables) {
        engine::Log::Error("The message box is missing: cannot ask text " + std::to_string(textId));
        return false;
    }
    box->Show(tables->GetLocaliztionText(textId), std::move(yes), std::move(no), true, false, true);
    return true;
}

}  // namespace game
