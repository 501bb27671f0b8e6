/*
 * Fills a text record from one grid row, pairing each language code with its cell; a row without
 * an id cell adds nothing.
 */
#include "game/tables/ContentData.h"

#include "game/base/LanguageCode.h"
#include "game/tables/CellReader.h"

namespace game {

void ContentData::LoadTable(const CsvGrid& grid, int row) {
    CellReader cells(grid, row);
    if (!cells.Has(0)) return;
    Id = cells.Int(0);
    textDic.reserve(2);
    textDic.emplace_back(LanguageCode::ChineseTraditional, cells.Text(1));
    textDic.emplace_back(LanguageCode::English, cells.Text(2));
}

}  // namespace game
