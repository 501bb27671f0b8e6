#pragma once
// The story variables the game watches: the InkVariable table read in table order, one row per
// variable name (the first; later rows of the same name only count for trigger ids).
#include "game/tables/InkVariableData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class TableController;

struct WatchedVariable {
    using Kind = InkVariableType;
    Kind kind = Kind::Other;
    std::string name;
};

// Empty without tables.
std::vector<WatchedVariable> WatchedVariables(const TableController* tables);

// The row id of the last row named `name` whose value is `value`; 0 when none.
std::int32_t IntVariableTriggerID(const TableController* tables, const std::string& name, std::int32_t value);
// The row id of the last row named `name`; 0 when none.
std::int32_t BoolVariableTriggerID(const TableController* tables, const std::string& name);

}  // namespace game
