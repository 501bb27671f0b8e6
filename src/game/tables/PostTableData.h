#pragma once
// A row of the Post table, one newsfeed post. Columns: 0 post id, 1 author's account id,
// 2 the post's date-time, 3 its picture (empty for none).
#include "game/base/DateTime.h"
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <string>

namespace game {

class PostTableData : public BaseTable {
public:
    std::int32_t AccountID = 0;
    DateTime TimeStamp;
    std::string ImageName;
    // Never filled: a post's like count comes from its main content row.
    std::int32_t LikeCount = 0;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
