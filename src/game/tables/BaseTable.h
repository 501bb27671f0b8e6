#pragma once
// The base of every row record of a content table: the row's integer key and the operation that
// fills the record from one row of the table's grid.
#include "game/tables/CsvGrid.h"

#include <cstdint>

namespace game {

class BaseTable {
public:
    virtual ~BaseTable() = default;

    // The row's key; 0 until the row sets it.
    std::int32_t Id = 0;

    // Fills the record from grid row `row`. A malformed cell throws TableError. The base reads
    // nothing.
    virtual void LoadTable(const CsvGrid& grid, int row) {
        (void)grid;
        (void)row;
    }
};

}  // namespace game
