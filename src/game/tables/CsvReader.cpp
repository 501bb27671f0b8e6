/*
 * Cuts a table's text into lines and cells and lays them out in a CsvGrid. SplitCsvGrid works on
 * views of the text: it first collects the cells of all lines, which tells it the widest line, and
 * only then creates the grid and fills it. Rows and Columns count one more than the data in each
 * direction, and loops over a grid stop short of that extra row and column.
 */
#include "game/tables/CsvReader.h"

#include "engine/log/Log.h"
#include "game/tables/CsvLineScanner.h"
#include "game/tables/TableError.h"

#include <algorithm>

namespace game {

std::string CSVReaderBase::ReplaceEndingLine(std::string input) {
    // The size test comes first, since size() - 2 would wrap around on a shorter string.
    if (input.size() >= 2 && input[input.size() - 2] == '\r' && input.back() == '\n') {
        input.resize(input.size() - 2);
        input.push_back('\n');
    }
    return input;
}

std::vector<std::string> CSVReaderBase::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    ScanCsvLine(line, [&](std::string_view cell) { cells.emplace_back(cell); });
    return cells;
}

CsvGrid CSVReaderBase::SplitCsvGrid(std::string_view csvText, std::string name) {
    if (csvText.size() < 2) {
        throw TableError(name.empty() ? std::string("(unnamed)") : name,
                         "the table text is shorter than two characters");
    }
    // ReplaceEndingLine without copying the text: only the last line is copied, with its LF.
    const bool endsWithCrLf = csvText.ends_with("\r\n");
    // Without the final CR LF the search below finds no empty last line: "a\r\nb\r\n" gives the
    // lines "a" and "b", not a third one.
    std::string_view body = endsWithCrLf ? csvText.substr(0, csvText.size() - 2) : csvText;

    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        std::size_t end = body.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(body.substr(start));
            break;
        }
        lines.push_back(body.substr(start, end - start));
        start = end + 2;
    }
    // Must stay alive and unchanged until the grid is filled, because the last entry of lines, and
    // possibly its cells, are views of it.
    std::string lastLine;
    if (endsWithCrLf) {
        lastLine.reserve(lines.back().size() + 1);
        lastLine.append(lines.back());
        lastLine.push_back('\n');
        lines.back() = lastLine;
    }

    // One pass over the lines: the cells of all lines, then the grid of the widest line.
    std::vector<std::string_view> cells;
    // Line i owns the cells from firstCell[i] up to firstCell[i + 1]. Lines of 3 and 2 cells give
    // 0, 3, 5, where the closing 5 ends the last line.
    std::vector<std::uint32_t> firstCell;
    firstCell.reserve(lines.size() + 1);
    cells.reserve(csvText.size() / 4 + 16);
    std::size_t width = 0;
    for (std::string_view line : lines) {
        const std::size_t before = cells.size();
        firstCell.push_back(static_cast<std::uint32_t>(before));
        ScanCsvLine(line, [&](std::string_view cell) { cells.push_back(cell); });
        width = std::max(width, cells.size() - before);
    }
    firstCell.push_back(static_cast<std::uint32_t>(cells.size()));

    CsvGrid grid(static_cast<int>(width) + 1, static_cast<int>(lines.size()) + 1);
    grid.SetName(std::move(name));
    grid.ReserveText(csvText.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::uint32_t c = firstCell[i]; c < firstCell[i + 1]; ++c) {
            grid.SetUnescaped(static_cast<int>(c - firstCell[i]), static_cast<int>(i), cells[c]);
        }
    }
    return grid;
}

std::string CSVReaderBase::GridText(const CsvGrid& grid) {
    std::string text;
    for (int row = 0; row + 1 < grid.Rows(); ++row) {
        for (int column = 0; column + 1 < grid.Columns(); ++column) {
            // An absent cell prints as empty, so short rows keep the same number of bars.
            text.append(grid(column, row).value_or(std::string_view()));
            text.push_back('|');
        }
        text.push_back('\n');
    }
    return text;
}

void CSVReaderBase::DebugOutputGrid(const CsvGrid& grid) { engine::Log::Info(GridText(grid)); }

}  // namespace game
