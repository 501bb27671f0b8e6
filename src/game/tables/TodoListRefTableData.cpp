/*
 * Fills one record from one grid row; without an id cell the record keeps its defaults.
 */
#include "game/tables/TodoListRefTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void TodoListRefTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    InkVariable = cells.Text(3);
}

}  // namespace game
