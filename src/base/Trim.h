#pragma once
// Trimming text: the one helper the story tags, the table cells and the tools share. Each caller
// says which characters count as blank for its format (a CSV cell keeps a line break, a tag does
// not).
#include <string_view>

namespace base {

// Space, tab, line feed, carriage return, form feed and vertical tab.
inline constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
// Space and tab: blanks within one line.
inline constexpr std::string_view kBlanks = " \t";

// `s` without the characters of `blank` at its start and end.
constexpr std::string_view Trim(std::string_view s, std::string_view blank = kWhiteSpace) {
    const std::size_t first = s.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

}  // namespace base
