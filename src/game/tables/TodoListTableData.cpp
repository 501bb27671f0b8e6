/*
 * Turns one grid row into two ordered option maps and a quantity; without an id cell nothing is
 * filled.
 */
#include "game/tables/TodoListTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void TodoListTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    auto add = [&](OrderedMap<std::int32_t, std::int32_t>& options, int keyColumn, int valueColumn) {
        std::int32_t key = cells.Int(keyColumn);
        std::int32_t value = cells.Int(valueColumn);
        if (key <= 0) return;
        if (!options.Add(key, value)) cells.Fail(keyColumn, "to-do option repeated within the row");
    };
    // With k = 2, key column 3 pairs with text column 15, and key column 9 with text column 21.
    for (int k = 0; k < 6; ++k) {
        add(FixOption, 1 + k, 13 + k);
        add(RandomOption, 7 + k, 19 + k);
    }
    OptionQuantity = cells.Int(25);
}

}  // namespace game
