#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /), "=" padding and no line breaks: the text
// form of a stored progress.
#include <optional>
#include <string>
#include <string_view>

namespace game::Base64 {

std::string Encode(std::string_view bytes);
// Appends the encoding of `bytes` to `out`.
void EncodeTo(std::string_view bytes, std::string& out);

// The bytes of a well-formed text: a multiple of four characters of the alphabet, with at most
// two "=" at the end and none elsewhere. Anything else (a line break, a blank, a missing "=")
// gives nothing.
std::optional<std::string> Decode(std::string_view text);

}  // namespace game::Base64
