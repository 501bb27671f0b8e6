#pragma once
// A row of the Achievement table (the id also numbers its icon). Columns: 1 text id of the name,
// 2 text id of the description, 3 the story variable whose becoming true completes it.
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <string>

namespace game {

class AchievementTableData : public BaseTable {
public:
    std::int32_t Name = 0;
    std::int32_t Description = 0;
    std::string InkVarName;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
