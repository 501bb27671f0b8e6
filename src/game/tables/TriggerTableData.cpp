/*
 * Copies one grid row into a trigger rule; a row without an id leaves the defaults.
 */
#include "game/tables/TriggerTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void TriggerTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    TargetID = cells.Int(1);
    // The game:: is needed because the member TriggerType hides the enum's name here.
    TargetType = cells.Enum<game::TriggerType>(2);
    TriggerID = cells.Int(3);
    TriggerType = cells.Enum<game::TriggerType>(4);
}

}  // namespace game
