/*
 * Splits dotted path text into components and joins them again; a leading dot marks a relative
 * path, and components that are whole numbers become indices.
 */
#include "ink/runtime/Path.h"

#include <algorithm>
#include <charconv>

namespace ink::detail {

Path Path::Parse(std::string_view text) {
    Path p;
    if (text.empty()) return p;
    if (text[0] == '.') {
        p.relative = true;
        text.remove_prefix(1);
    }
    p.components.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1);
    size_t start = 0;
    // The bound includes the end of the text, so a trailing dot yields a last, empty component.
    while (start <= text.size()) {
        size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) dot = text.size();
        std::string_view part = text.substr(start, dot - start);
        PathComponent c;
        int value = 0;
        std::string_view digits = part;
        if (!digits.empty() && (digits[0] == '+')) digits.remove_prefix(1);
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole part must be a number: "12" becomes index 12, while "c-1" and "-1" stay names.
        if (!digits.empty() && r.ec == std::errc() && r.ptr == digits.data() + digits.size() && value >= 0)
            c.index = value;
        else
            c.name = std::string(part);
        p.components.push_back(std::move(c));
        start = dot + 1;
        if (dot == text.size()) break;
    }
    return p;
}

// Indices are written from their number, so "+3" parsed earlier comes back as "3".
std::string Path::str() const {
    std::string s = relative ? "." : "";
    for (size_t i = 0; i < components.size(); ++i) {
        if (i) s += '.';
        if (components[i].isIndex()) s += std::to_string(components[i].index);
        else s += components[i].name;
    }
    return s;
}

} // namespace ink::detail
