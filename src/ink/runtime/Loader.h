#pragma once
// Turns compiled story JSON into the content tree, and JSON values into runtime values
// (shared with the state reader).
#include "ink/runtime/Content.h"
#include "ink/runtime/Json.h"

#include <memory>
#include <string_view>

namespace ink::detail {

constexpr int kInkVersionCurrent = 21;
constexpr int kInkVersionMinimumCompatible = 18;

// Throws ink::StoryError naming the fault (JSON position, version, or the bad entry).
std::unique_ptr<Content> loadStory(std::string_view json);

// A value token ("^text", 5, 2.5, true, {"^->": ...}, {"^var": ...}, {"list": ...}, "void",
// {"#": ...}); returns false when the token is not a value.
bool jsonToValue(Json token, Content& content, Val& out);

} // namespace ink::detail
