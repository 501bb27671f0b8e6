#pragma once
// A malformed table: the error that stops the loading of the tables. It names the table, the
// line of the file (1 = the header line), the column (0 = the id) and the text found there.
#include <stdexcept>
#include <string>

namespace game {

class TableError : public std::runtime_error {
public:
    // A fault in one cell.
    TableError(std::string table, int line, int column, std::string found, std::string problem);
    // A fault of the whole table (missing, too short).
    TableError(std::string table, std::string problem);

    const std::string& table() const { return table_; }
    int line() const { return line_; }      // 0 when the fault is not in one line
    int column() const { return column_; }  // -1 when the fault is not in one cell
    const std::string& found() const { return found_; }
    const std::string& problem() const { return problem_; }

private:
    std::string table_;
    int line_ = 0;
    int column_ = -1;
    std::string found_;
    std::string problem_;
};

}  // namespace game
