#pragma once
// A row of the DatingApp table, one dating-app profile (its id also names its photo). Columns:
// 1 the account shown, 2 text id of the description, 3 IsImportant, 4 IsMatch.
#include "game/tables/BaseTable.h"

#include <cstdint>

namespace game {

class DatingAppTableData : public BaseTable {
public:
    std::int32_t AccountID = 0;
    std::int32_t DescID = 0;
    bool IsImportant = false;
    bool IsMatch = false;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
