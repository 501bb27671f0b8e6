/*
 * Fills numbered placeholders in a text with string arguments in a single pass from left to right.
 * The strict formatter gives nothing at the first malformed placeholder or missing argument, and
 * FormatText turns that into a warning and the raw text. Padding is measured in code points, so it
 * does not depend on how many bytes a character takes.
 */
#include "game/base/CompositeFormat.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace game {
namespace {

// Characters the alignment counts: code points, not bytes, so CJK names pad as they look.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte CJK
        // character counts once.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

std::optional<std::string> TryFormatComposite(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return std::nullopt;  // a lone closing brace
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // A placeholder: index [spaces] [, [spaces] [-] digits [spaces]] [: format] }
        ++i;
        std::size_t index = 0, digits = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // A seventh digit is refused, leading zeros included, which keeps the index far from
            // overflow. The width below has the same limit.
            if (++digits > 6) return std::nullopt;
            ++i;
        }
        if (digits == 0) return std::nullopt;
        while (i < n && format[i] == ' ') ++i;
        long width = 0;
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            std::size_t widthDigits = 0;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (++widthDigits > 6) return std::nullopt;
                ++i;
            }
            if (widthDigits == 0) return std::nullopt;
            while (i < n && format[i] == ' ') ++i;
        }
        if (i < n && format[i] == ':') {
            // The format part runs to the closing brace; braces inside it must be doubled.
            ++i;
            while (i < n) {
                // A doubled brace is tested before a closing one: in "{0:a}}b}" the pair is
                // stepped over and the last brace ends the placeholder.
                if (format[i] == '}' && !(i + 1 < n && format[i + 1] == '}')) break;
                if (format[i] == '{' && !(i + 1 < n && format[i + 1] == '{')) return std::nullopt;
                i += (format[i] == '{' || format[i] == '}') ? 2 : 1;
            }
        }
        // Catches both a text that ends inside a placeholder and stray characters, as in "{0 x}".
        if (i >= n || format[i] != '}') return std::nullopt;
        ++i;
        if (index >= args.size()) return std::nullopt;
        const std::string& arg = args[index];
        std::size_t length = CodePoints(arg);
        // The comparison comes before the subtraction because the unsigned difference would wrap
        // for an argument longer than the width; such an argument is not cut. With "{0,8}" and
        // "Mia" the pad is 5.
        std::size_t pad = width > 0 && static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!left) out.append(pad, ' ');
        out.append(arg);
        if (left) out.append(pad, ' ');
    }
    return out;
}

std::string FormatText(std::int32_t textId, std::string_view format, std::span<const std::string> args) {
    if (auto text = TryFormatComposite(format, args)) return std::move(*text);
    // The raw text is passed to fmt as an argument, so its own braces are not read as a pattern.
    engine::Log::Warning(fmt::format("Text {} does not fit its {} argument(s), shown unformatted: {}", textId,
                                     args.size(), format));
    return std::string(format);
}

// The list's backing array lives until the call's full expression ends, so the span over it stays
// valid throughout.
std::string FormatText(std::int32_t textId, std::string_view format, std::initializer_list<std::string> args) {
    return FormatText(textId, format, std::span<const std::string>(args.begin(), args.size()));
}

}  // namespace game
