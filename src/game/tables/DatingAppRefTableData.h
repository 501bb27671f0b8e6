#pragma once
// A row of the DatingAppRef table. Columns: 0 a dating-app profile id, 2 the story variable handed
// to the next week when that profile is matched. Column 1 is not read.
#include "game/tables/BaseTable.h"

#include <string>

namespace game {

class DatingAppRefTableData : public BaseTable {
public:
    std::string InkVariable;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
