/*
 * Looks up the label and the table afresh at each Refresh; if either is missing, nothing is set.
 */
#include "game/screens/week/SceneText.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/tables/TableController.h"

namespace game {

void SceneText::Refresh() {
    auto* label = gameObject().GetComponent<engine::ui::Label>();
    const TableController* tables = TableController::Instance();
    if (label && tables) label->SetText(tables->GetLocaliztionText(id));
}

}  // namespace game
