/*
 * Fills one post or comment record, packing the used poll options and tags into lists without
 * gaps.
 */
#include "game/tables/PostContextTableData.h"

#include "game/tables/CellReader.h"

namespace game {

void PostContextTableData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    RefPostID = cells.Int(1);
    Order = cells.Int(2);
    AccountID = cells.Int(3);
    PostContentTID = cells.Int(4);
    for (int group = 0; group < 4; ++group) {
        // The groups start at columns 5, 8, 11 and 14; group 2 gives 5 + 3 * 2 = 11.
        const int column = 5 + 3 * group;
        PostVoteData option;
        option.OptionID = cells.Int(column);
        // Skips only this group, so an index in VoteData need not equal the group number.
        if (option.OptionID <= 0) continue;
        option.OptionTID = cells.Int(column + 1);
        option.Result = cells.Real(column + 2);
        VoteData.push_back(option);
    }
    for (int column = 17; column <= 19; ++column) {
        std::int32_t account = cells.Int(column);
        if (account > 0) TagName.push_back(account);
    }
    IsShow = cells.Truth(20);
    LikeCount = cells.Int(21);
}

}  // namespace game
