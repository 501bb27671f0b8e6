/*
 * Converts the text of a table cell to an integer, a real or a truth value, returning nothing when
 * the whole trimmed text does not fit the form. The numeric parsers hand the conversion to
 * from_chars, which ignores the locale, and add the checks it does not make.
 */
#include "game/tables/CellParse.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::string_view t = base::Trim(text, base::kBlanks);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        // With the plus removed, from_chars would read "+-3" as -3.
        if (!t.empty() && t.front() == '-') return std::nullopt;
    }
    if (t.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseReal(std::string_view text) {
    std::string_view t = base::Trim(text, base::kBlanks);
    std::string_view body = t;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    // Only the decimal forms: digits, at most one point, an optional exponent.
    std::size_t i = 0, digits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
    }
    // Counts digits on both sides of the point, so ".5" and "2." pass while "." and a bare sign do
    // not.
    if (digits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < body.size() && IsDigit(body[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    // The scan must reach the end before from_chars runs, since from_chars itself would accept
    // "inf" and "nan".
    if (i != body.size()) return std::nullopt;
    // from_chars takes a leading minus but refuses a plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // A well-formed number can still be too large for a float, as "1e99" is.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseTruth(std::string_view text) {
    std::string_view t = base::Trim(text, base::kBlanks);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            // Only `a` is lowered, so `b` has to be given in lower case.
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(t, "true")) return true;
    if (equalsNoCase(t, "false")) return false;
    return std::nullopt;
}

}  // namespace game
