#pragma once
// The cells of one table text laid out in a grid indexed [column, row]. Row 0 is the header line,
// row r the r-th line after it. A cell no line fills is absent; a cell written empty is the empty
// text. The grid has one more column than the widest line and one more row than there are lines,
// so its last column and last row are always absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CsvGrid {
public:
    CsvGrid() = default;
    CsvGrid(int columns, int rows) { Reset(columns, rows); }

    void Reset(int columns, int rows);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The cell's text, or nothing when the cell is absent (also outside the grid).
    std::optional<std::string_view> operator()(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return std::nullopt;
        const Cell& c = cells_[Index(column, row)];
        if (c.length < 0) return std::nullopt;
        return std::string_view(storage_).substr(c.offset, static_cast<std::size_t>(c.length));
    }
    bool Has(int column, int row) const { return operator()(column, row).has_value(); }

    // Sets a cell; `text` is stored as given.
    void Set(int column, int row, std::string_view text);
    // Sets a cell to `text` with every pair of double quotes turned into one.
    void SetUnescaped(int column, int row, std::string_view text);
    void ReserveText(std::size_t bytes) { storage_.reserve(bytes); }

    // The table the grid was read from, for error messages ("Account").
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    struct Cell {
        std::uint32_t offset = 0;
        std::int32_t length = -1;  // -1: absent
    };
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    std::string storage_;
    std::string name_;
};

}  // namespace game
