#pragma once
// Turns the text of one table into a map from row id to row record, in the order the ids first
// appear (a repeated id replaces the earlier record and keeps its place). The text is cut into
// lines at CR LF, the lines into cells (CsvLineScanner.h), the cells laid out in a grid, and a
// fresh record of type T fills itself from each grid row after the header.
#include "game/tables/BaseTable.h"
#include "game/tables/CsvGrid.h"
#include "game/base/OrderedMap.h"
#include "game/tables/TableError.h"
#include "game/tables/TextAsset.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class T>
using Table = OrderedMap<std::int32_t, T>;

// The text-level operations, shared by every CSVReader<T>.
class CSVReaderBase {
public:
    // Without its final CR LF, and with a single LF in its place; otherwise unchanged. (So the
    // last line of a table keeps a trailing LF, which gives it one more empty cell, instead of
    // producing an empty last line.)
    static std::string ReplaceEndingLine(std::string input);
    // The cells of one line, in order.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // The grid of a whole table text: ReplaceEndingLine, lines split at CR LF (a lone LF stays in
    // its line, empty lines stay), every pair of quotes in a cell turned into one. `name` names
    // the table in the grid for messages. Throws TableError when the text is shorter than two
    // characters.
    static CsvGrid SplitCsvGrid(std::string_view csvText, std::string name = {});
    // Logs the grid, one line per row, each cell followed by "|". A diagnostic aid.
    static void DebugOutputGrid(const CsvGrid& grid);
    // The grid as DebugOutputGrid logs it.
    static std::string GridText(const CsvGrid& grid);
};

template <class T>
    requires std::derived_from<T, BaseTable> && std::default_initializable<T>
class CSVReader : public CSVReaderBase {
public:
    // Reads a table resource. Throws TableError when a row is malformed or the text is shorter
    // than two characters.
    static Table<T> CreateTable(const TextAsset& resource) {
        CSVReader<T> reader;
        return reader.loadTable(resource);
    }

    Table<T> loadTable(const TextAsset& resource) {
        Table<T> map;
        mapping(SplitCsvGrid(resource.text, resource.name), map);
        return map;
    }

    // Every row but the header and the grid's last (always absent) row becomes one record, stored
    // under its id whatever LoadTable set (a row it left unfilled goes under id 0).
    void mapping(const CsvGrid& grid, Table<T>& map) {
        const int lastRow = grid.Rows() - 1;
        if (lastRow > 1) map.reserve(static_cast<std::size_t>(lastRow - 1));
        for (int r = 1; r < lastRow; ++r) {
            T record;
            record.LoadTable(grid, r);
            const std::int32_t id = record.Id;
            map.Set(id, std::move(record));
        }
    }
};

}  // namespace game
