#pragma once
// Reads typed cells of one grid row for a row record. A cell that does not hold its kind throws
// TableError naming the table, the line, the column and the text found (see CellParse.h for the
// accepted forms).
#include "game/base/DateTime.h"
#include "game/tables/CellParse.h"
#include "game/tables/CsvGrid.h"
#include "game/tables/TableError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class CellReader {
public:
    CellReader(const CsvGrid& grid, int row) : grid_(grid), row_(row) {}

    int row() const { return row_; }
    // The line of the file the row came from (1 is the header line).
    int line() const { return row_ + 1; }

    bool Has(int column) const { return grid_.Has(column, row_); }
    // Present and not empty.
    bool IsFilled(int column) const {
        auto cell = grid_(column, row_);
        return cell && !cell->empty();
    }
    // The text, the empty text when the cell is absent.
    std::string Text(int column) const { return std::string(grid_(column, row_).value_or(std::string_view())); }

    std::int32_t Int(int column) const;
    float Real(int column) const;
    bool Truth(int column) const;
    DateTime Date(int column) const;
    template <class E>
    E Enum(int column) const {
        auto cell = grid_(column, row_);
        if (cell) {
            if (auto v = ParseEnum<E>(*cell)) return *v;
        }
        std::string expected = "expected ";
        expected += EnumMembers<E>::name;
        expected += " (";
        bool first = true;
        for (const auto& m : EnumMembers<E>::members) {
            if (!first) expected += ", ";
            expected += m.first;
            first = false;
        }
        expected += ", or its number)";
        Fail(column, expected);
    }

    // Throws the error for this row's cell.
    [[noreturn]] void Fail(int column, std::string_view expected) const;

private:
    const CsvGrid& grid_;
    int row_;
};

}  // namespace game
