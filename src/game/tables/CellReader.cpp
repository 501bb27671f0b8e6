/*
 * Implements the typed reads of a row's cells: each fetches the cell, passes it to the matching
 * parser and returns the value, or ends in Fail when the cell is absent or does not parse.
 */
#include "game/tables/CellReader.h"

namespace game {

void CellReader::Fail(int column, std::string_view expected) const {
    auto cell = grid_(column, row_);
    std::string problem;
    // An absent cell and an empty one get different wording, because the quoted cell text is empty
    // for both.
    if (!cell) problem = "missing cell, ";
    else if (cell->empty()) problem = "empty cell, ";
    problem += expected;
    throw TableError(grid_.Name(), line(), column, std::string(cell.value_or(std::string_view())), problem);
}

std::int32_t CellReader::Int(int column) const {
    auto cell = grid_(column, row_);
    if (cell) {
        if (auto v = ParseInt32(*cell)) return *v;
    }
    // Fail always throws and is declared noreturn, so no return value is needed here.
    Fail(column, "expected an integer");
}

float CellReader::Real(int column) const {
    auto cell = grid_(column, row_);
    if (cell) {
        if (auto v = ParseReal(*cell)) return *v;
    }
    Fail(column, "expected a real number written with a point");
}

bool CellReader::Truth(int column) const {
    auto cell = grid_(column, row_);
    if (cell) {
        if (auto v = ParseTruth(*cell)) return *v;
    }
    Fail(column, "expected True or False");
}

DateTime CellReader::Date(int column) const {
    auto cell = grid_(column, row_);
    if (cell) {
        if (auto v = DateTime::Parse(*cell)) return *v;
    }
    Fail(column, "expected a date-time such as 2021-08-08 10:30");
}

}  // namespace game
