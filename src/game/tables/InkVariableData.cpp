/*
 * Reads one story variable row, choosing its type by exact text.
 */
#include "game/tables/InkVariableData.h"

#include "game/tables/CellReader.h"

namespace game {

void InkVariableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    VariableName = cells.Text(1);
    const std::string type = cells.Text(2);
    VariableType = type == "int" ? InkVariableType::Int : type == "bool" ? InkVariableType::Bool : InkVariableType::Other;
    // For the other types column 3 is not read and VariableValue stays without a value.
    if (VariableType == InkVariableType::Int) VariableValue = cells.Int(3);
}

}  // namespace game
