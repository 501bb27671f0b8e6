#pragma once
// A row of the TodoListRef table. Columns: 0 a to-do trigger id, 3 the story variable the next
// week's story receives when the player chose that option. Columns 1 and 2 are not read.
#include "game/tables/BaseTable.h"

#include <string>

namespace game {

class TodoListRefTableData : public BaseTable {
public:
    std::string InkVariable;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
