/*
 * Fills an achievement record from one grid row; a row without an id cell leaves it unchanged.
 */
#include "game/tables/AchievementTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void AchievementTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    Name = cells.Int(1);
    Description = cells.Int(2);
    InkVarName = cells.Text(3);
}

}  // namespace game
