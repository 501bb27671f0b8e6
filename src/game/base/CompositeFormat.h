#pragma once
// Composite format of localized texts: "{0}", "{1}", ... stand for the arguments in order,
// "{{" and "}}" for single braces. A placeholder may carry an alignment ("{0,8}" pads on the
// left to 8 characters, "{0,-8}" on the right) and a format part ("{0:x}"), which is ignored
// because every argument is a text. Spaces may follow the index.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The formatted text, or nothing when the format is malformed (a lone brace, a bad placeholder)
// or names an argument that is not given. Unused arguments are fine.
std::optional<std::string> TryFormatComposite(std::string_view format, std::span<const std::string> args);

// The text `textId` formatted with `args`. When the text does not fit its arguments, logs a
// warning naming the text id and gives the text unformatted, so a broken translation still shows.
std::string FormatText(std::int32_t textId, std::string_view format, std::span<const std::string> args);
std::string FormatText(std::int32_t textId, std::string_view format, std::initializer_list<std::string> args);

}  // namespace game
