/*
 * Derives the list of watched variables and their trigger ids from the InkVariable table, scanning
 * the whole table on each call. Without tables the list is empty and the ids are 0.
 */
#include "game/story/WatchedVariables.h"

#include "game/tables/TableController.h"

#include <unordered_set>

namespace game {

std::vector<WatchedVariable> WatchedVariables(const TableController* tables) {
    std::vector<WatchedVariable> result;
    if (!tables) return result;
    std::unordered_set<std::string> handled;
    for (const auto& [id, row] : tables->_InkVariableTable) {
        // insert reports false for a name already seen, so the first row decides the variable's
        // kind.
        if (!handled.insert(row.VariableName).second) continue;
        WatchedVariable v;
        v.name = row.VariableName;
        v.kind = row.VariableType;
        result.push_back(std::move(v));
    }
    return result;
}

std::int32_t IntVariableTriggerID(const TableController* tables, const std::string& name, std::int32_t value) {
    if (!tables) return 0;
    std::int32_t found = 0;
    for (const auto& [id, row] : tables->_InkVariableTable) {
        // The scan goes on after a match so that a later row replaces an earlier one.
        if (row.VariableName == name && row.VariableValue == value) found = id;
    }
    return found;
}

std::int32_t BoolVariableTriggerID(const TableController* tables, const std::string& name) {
    if (!tables) return 0;
    std::int32_t found = 0;
    for (const auto& [id, row] : tables->_InkVariableTable) {
        if (row.VariableName == name) found = id;
    }
    return found;
}

}  // namespace game
