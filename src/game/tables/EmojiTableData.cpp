/*
 * Reads columns 0 to 3 into one record; when Has(0) fails, the strings keep their earlier values.
 */
#include "game/tables/EmojiTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void EmojiTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    Emoji = cells.Text(1);
    PrefabName = cells.Text(2);
    CodePoints = cells.Text(3);
}

}  // namespace game
