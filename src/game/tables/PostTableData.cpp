#include "game/tables/PostTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void PostTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    AccountID = cells.Int(1);
    TimeStamp = cells.Date(2);
    ImageName = cells.Text(3);
}

}  // namespace game
