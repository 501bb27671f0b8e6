#pragma once
// A row of the PostContent table: a post's main content (Order 1) or one of its comments.
// Columns: 0 row id, 1 post id, 2 Order, 3 author, 4 text id, then four poll options of three
// columns each (5-7, 8-10, 11-13, 14-16: option id, option text id, result share; an option id of
// 0 or less is no option), 17-19 tagged account ids (0 or less for none), 20 IsShow, 21 LikeCount.
#include "game/tables/PostVoteData.h"
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <vector>

namespace game {

class PostContextTableData : public BaseTable {
public:
    std::int32_t RefPostID = 0;
    std::int32_t Order = 0;
    std::int32_t AccountID = 0;
    std::int32_t PostContentTID = 0;
    std::vector<PostVoteData> VoteData;
    std::vector<std::int32_t> TagName;
    bool IsShow = false;
    std::int32_t LikeCount = 0;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
