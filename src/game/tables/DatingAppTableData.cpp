/*
 * Fills one profile record from columns 0 to 4, or leaves it as it was when Has(0) fails.
 */
#include "game/tables/DatingAppTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void DatingAppTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    AccountID = cells.Int(1);
    DescID = cells.Int(2);
    IsImportant = cells.Truth(3);
    IsMatch = cells.Truth(4);
}

}  // namespace game
