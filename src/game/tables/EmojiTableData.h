#pragma once
// A row of the Emoji table. Columns: 1 the emoji as the stories write it, 2 the name of its
// picture, 3 its code points (for editor tools; the game does not read them).
#include "game/tables/BaseTable.h"

#include <string>

namespace game {

class EmojiTableData : public BaseTable {
public:
    std::string Emoji;
    std::string PrefabName;
    std::string CodePoints;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
