#pragma once
// A row of the DatingProfileRef table. Columns: 0 an option of the player's own dating profile,
// 1 the story variable handed to the next week when that option is chosen.
#include "game/tables/BaseTable.h"

#include <string>

namespace game {

class DatingProfileRefTableData : public BaseTable {
public:
    std::string InkVariable;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
