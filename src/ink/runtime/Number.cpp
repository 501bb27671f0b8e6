/*
 * Converts between numbers and text with std::to_chars and std::from_chars, so the result does not
 * depend on the locale. The two formatters differ in purpose: one gives the text a reader sees,
 * the other JSON that must read back as a float. The parsers accept a text only if all of it is
 * consumed.
 */
#include "ink/runtime/Number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ink::detail {

std::string floatToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    char sci[64];
    // Scientific form separates the shortest digits from the exponent, so they can be laid out
    // again below.
    auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    std::string s(sci, r.ptr);
    // s looks like "-d.ddde+XX"
    bool neg = s[0] == '-';
    size_t start = neg ? 1 : 0;
    size_t ePos = s.find('e');
    std::string digits;
    for (size_t i = start; i < ePos; ++i)
        if (s[i] != '.') digits += s[i];
    int exp = std::atoi(s.c_str() + ePos + 1);
    std::string out = neg ? "-" : "";
    // .NET's rule for the shortest form of a float: scientific when the decimal point would
    // sit more than max(digits, 7) places right of the first digit, or more than 3 left of it.
    int scale = exp + 1;
    int maxDigits = digits.size() > 7 ? static_cast<int>(digits.size()) : 7;
    // 10000000 has one digit and scale 8, above 7, so it prints "1E+07"; 1234567 has scale 7 and
    // stays plain. 0.0001 has scale -3 and stays plain too.
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) { out += '.'; out += digits.substr(1); }
        out += 'E';
        out += exp < 0 ? '-' : '+';
        int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (exp < 0) {
        out += "0.";
        // For 0.05 the exponent is -2, which gives one zero before the digit 5.
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += digits;
    } else {
        size_t intLen = static_cast<size_t>(exp) + 1;
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen);
            out += '.';
            out += digits.substr(intLen);
        }
    }
    return out;
}

std::string floatToJson(float value) {
    // JSON has no NaN, so zero stands in for it.
    if (std::isnan(value)) return "0.0";
    if (std::isinf(value)) return value > 0 ? "3.4E+38" : "-3.4E+38";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, r.ptr);
    // to_chars writes 2 as "2", which would read back as an integer.
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

bool parseDouble(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves out unset when the number is out of range, so infinity is chosen by
        // the sign.
        out = (text[0] == '-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseInt32(std::string_view text, int& out) {
    // from_chars does not accept a leading plus.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseFloat32(std::string_view text, float& out) {
    double d;
    if (!parseDouble(text, d)) return false;
    out = static_cast<float>(d);
    return true;
}

} // namespace ink::detail
