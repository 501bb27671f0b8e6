/*
 * Fills an account record from one grid row; a row without an id cell leaves the record unchanged.
 */
#include "game/tables/AccountTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void AccountTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    NameTID = cells.Int(1);
    ProfileTID = cells.Int(2);
    AccountType = cells.Enum<game::AccountType>(3);
    AccountName = cells.Text(4);
    FollowerCount = cells.Int(5);
    // A gap ends the list: with column 7 empty, column 8 is not read.
    for (int column = 6; column <= 8 && cells.IsFilled(column); ++column) {
        FollowerAccount.push_back(cells.Int(column));
    }
}

}  // namespace game
