#pragma once
// A row of the Localization table: a text id and its text per language.
// Columns: 0 id, 1 Traditional Chinese text, 2 English text.
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class ContentData : public BaseTable {
public:
    // Language code -> text. A read row has both languages (a missing cell is the empty text).
    std::vector<std::pair<std::int32_t, std::string>> textDic;

    // The text in `language`, or nothing when the row has no entry for it.
    const std::string* Text(std::int32_t language) const {
        for (const auto& [code, text] : textDic) {
            if (code == language) return &text;
        }
        return nullptr;
    }

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
