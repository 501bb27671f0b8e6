#include "game/tables/InkVariableData.h"

#include "game/tables/CellReader.h"

namespace game {

void InkVariableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    VariableName = cells.Text(1);
    VariableType = cells.Text(2);
    VariableValue = cells.Text(3);
}

}  // namespace game
