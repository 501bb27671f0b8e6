#pragma once
// A row of the Ending table. Columns 1-3: the text ids of the ending's lines; empty cells and 0
// are skipped.
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <vector>

namespace game {

class EndingTableData : public BaseTable {
public:
    std::vector<std::int32_t> EndingText;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
