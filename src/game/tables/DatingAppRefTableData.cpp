/*
 * Copies columns 0 and 2 into the record, which stays untouched if Has(0) fails.
 */
#include "game/tables/DatingAppRefTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void DatingAppRefTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    InkVariable = cells.Text(2);
}

}  // namespace game
