/*
 * Collects the row's text ids in column order without gaps: the cells 7, empty, 9 give the list 7,
 * 9.
 */
#include "game/tables/EndingTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void EndingTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    for (int column = 1; column <= 3; ++column) {
        if (!cells.IsFilled(column)) continue;
        std::int32_t text = cells.Int(column);
        if (text != 0) EndingText.push_back(text);
    }
}

}  // namespace game
