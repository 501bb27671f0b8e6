/*
 * Stores the cells of a table as offsets and lengths into one shared text buffer. Reset must set
 * the size before cells are written, as a write outside the grid throws. Each write appends to the
 * buffer, which may move it, so views read earlier must not be kept across writes.
 */
#include "game/tables/CsvGrid.h"

#include <stdexcept>

namespace game {

void CsvGrid::Reset(int columns, int rows) {
    columns_ = columns < 0 ? 0 : columns;
    rows_ = rows < 0 ? 0 : rows;
    // A default Cell has length -1, so every cell starts absent.
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Cell{});
    storage_.clear();
}

void CsvGrid::Set(int column, int row, std::string_view text) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        throw std::out_of_range("CsvGrid::Set outside the grid");
    }
    Cell& c = cells_[Index(column, row)];
    c.offset = static_cast<std::uint32_t>(storage_.size());
    c.length = static_cast<std::int32_t>(text.size());
    storage_.append(text);
}

void CsvGrid::SetUnescaped(int column, int row, std::string_view text) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        throw std::out_of_range("CsvGrid::SetUnescaped outside the grid");
    }
    Cell& c = cells_[Index(column, row)];
    c.offset = static_cast<std::uint32_t>(storage_.size());
    std::size_t start = storage_.size();
    // Left to right, non-overlapping: three quotes become two.
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t q = text.find("\"\"", i);
        if (q == std::string_view::npos) {
            storage_.append(text.substr(i));
            break;
        }
        // Copies up to and including the pair's first quote, then skips the second: a""b becomes
        // a"b.
        storage_.append(text.substr(i, q + 1 - i));
        i = q + 2;
    }
    c.length = static_cast<std::int32_t>(storage_.size() - start);
}

}  // namespace game
