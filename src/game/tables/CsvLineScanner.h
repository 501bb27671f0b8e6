#pragma once
// The cell scanner of a table line. It gives exactly the cells of this regular expression, matched
// left to right with explicit capture (only `x` captures; a match where `x` took no part is an
// empty cell), the search resuming one character further after an empty match:
//
//   (((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?)|((?<=[,])$)
//
// At each position the first alternative that fits gives the cell:
//   1. an empty cell when the next character is a comma, CR or LF (a comma is taken with it; a CR
//      or LF is an empty match, so it is passed over and scanning goes on after it);
//   2. a quoted cell: a quote, one or more items (a character other than a quote, or a pair of
//      quotes), a closing quote; the cell is the text between the quotes, pairs still doubled;
//   3. an unquoted cell: the longest run of characters other than comma, CR and LF;
//   cells 2 and 3 take one following comma with them;
//   4. an empty cell at the end of a line whose last character is a comma.
// The regex backtracks inside a quoted cell; that is worked out directly here: the items from the
// opening quote on are fixed (a quote is only ever the start of a pair), so the cell closes at the
// first lone quote, or, when the line ends first, at the last pair that is not the first item
// (the pair's first quote closes the cell). With neither, the quote starts an unquoted cell.
// The equivalence is checked against the expression itself in the tests (PCRE2).
#include <cstddef>
#include <string_view>

namespace game {

// Calls `onCell(std::string_view)` for each cell of `line`, in order. The views point into `line`.
template <class OnCell>
void ScanCsvLine(std::string_view line, OnCell&& onCell) {
    const char* s = line.data();
    const std::size_t n = line.size();
    std::size_t pos = 0;
    while (pos < n) {
        const char c = s[pos];
        if (c == ',') {
            onCell(std::string_view());
            ++pos;
            continue;
        }
        if (c == '\r' || c == '\n') {
            onCell(std::string_view());
            ++pos;  // empty match: resume one character further
            continue;
        }
        if (c == '"') {
            std::size_t i = pos + 1;
            std::size_t items = 0;
            std::size_t lastPair = 0;  // 0: none (a pair can never start at pos)
            bool closed = false;
            std::size_t close = 0;
            while (i < n) {
                if (s[i] != '"') {
                    ++i;
                    ++items;
                    continue;
                }
                if (i + 1 < n && s[i + 1] == '"') {
                    if (items > 0) lastPair = i;
                    i += 2;
                    ++items;
                    continue;
                }
                // a lone quote closes the cell, given at least one item before it
                if (items > 0) {
                    closed = true;
                    close = i;
                }
                break;
            }
            if (!closed && i >= n && lastPair != 0) {
                closed = true;
                close = lastPair;
            }
            if (closed) {
                onCell(std::string_view(s + pos + 1, close - pos - 1));
                pos = close + 1;
                if (pos < n && s[pos] == ',') ++pos;
                continue;
            }
        }
        std::size_t e = pos;
        while (e < n && s[e] != ',' && s[e] != '\r' && s[e] != '\n') ++e;
        onCell(std::string_view(s + pos, e - pos));
        pos = e;
        if (pos < n && s[pos] == ',') ++pos;
    }
    // at the end of the line: alternative 4
    if (n > 0 && s[n - 1] == ',') onCell(std::string_view());
}

}  // namespace game
