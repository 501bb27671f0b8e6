#pragma once
// A row of the InkVariable table: a story variable the game watches and carries across weeks.
// Columns: 0 id (also the trigger id reported when the variable changes), 1 variable name,
// 2 type ("int" or "bool"), 3 for "int" rows the value this row's trigger id stands for.
#include "game/tables/BaseTable.h"

#include <string>

namespace game {

class InkVariableData : public BaseTable {
public:
    std::string VariableName;
    std::string VariableType;
    std::string VariableValue;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
