/*
 * Builds the text of a table error once, at construction, and keeps its pieces for the accessors.
 */
#include "game/tables/TableError.h"

#include <fmt/format.h>

namespace game {

// The base is initialised before the members, so the message is formatted while the strings still
// hold their text; the moves come after. An empty found drops the quoted ending.
TableError::TableError(std::string table, int line, int column, std::string found, std::string problem)
    : std::runtime_error(found.empty()
                             ? fmt::format("Table \"{}\", line {}, column {}: {}", table, line, column, problem)
                             : fmt::format("Table \"{}\", line {}, column {}: {}: \"{}\"", table, line, column,
                                           problem, found)),
      table_(std::move(table)),
      line_(line),
      column_(column),
      found_(std::move(found)),
      problem_(std::move(problem)) {}

// line_ and column_ keep their defaults, 0 and -1.
TableError::TableError(std::string table, std::string problem)
    : std::runtime_error(fmt::format("Table \"{}\": {}", table, problem)),
      table_(std::move(table)),
      problem_(std::move(problem)) {}

}  // namespace game
