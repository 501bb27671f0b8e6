#pragma once
// A row of the TodoList table, one story week (id 15000000 + 100 x week). Columns: 1-6 the keys
// of the fixed options (to-do trigger ids), 7-12 the keys of the random options, 13-18 the text
// ids of the fixed options of columns 1-6, 19-24 those of the random options of columns 7-12,
// 25 how many options the week offers in all. A key of 0 or less is no option; a key repeated
// within the fixed or within the random options is an error.
#include "game/tables/BaseTable.h"
#include "game/base/OrderedMap.h"

#include <cstdint>

namespace game {

class TodoListTableData : public BaseTable {
public:
    OrderedMap<std::int32_t, std::int32_t> FixOption;     // trigger id -> text id
    OrderedMap<std::int32_t, std::int32_t> RandomOption;  // trigger id -> text id
    std::int32_t OptionQuantity = 0;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
