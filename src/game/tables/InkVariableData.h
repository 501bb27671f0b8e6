#pragma once
// A row of the InkVariable table: a story variable the game watches and carries across weeks.
// Columns: 0 id (also the trigger id reported when the variable changes), 1 variable name,
// 2 type ("int" or "bool"; a variable of any other type is not watched), 3 for "int" rows the
// value this row's trigger id stands for (a whole number).
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class InkVariableType { Int, Bool, Other };

class InkVariableData : public BaseTable {
public:
    std::string VariableName;
    InkVariableType VariableType = InkVariableType::Other;
    std::optional<std::int32_t> VariableValue;  // "int" rows only

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
