/*
 * Converts colours between float channels and hex text with eight bits a channel.
 */
#include "engine/ui/Geometry.h"

#include <charconv>
#include <cstdio>

namespace engine::ui {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // One pair of digits per turn: "#ff8000" has size 7, so i runs from 0 to 2 and alpha keeps its
    // 255.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* from = text.data() + 1 + i * 2;
        unsigned v = 0;
        auto [p, ec] = std::from_chars(from, from + 2, v, 16);
        // from_chars stops at the first non-hex character, so "1g" parses but leaves p short.
        if (ec != std::errc() || p != from + 2) return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(v);
    }
    return Color{parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
}

std::string Color::ToHex() const {
    char buf[16];
    if (A8() == 255) {
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", R8(), G8(), B8());
    } else {
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", R8(), G8(), B8(), A8());
    }
    return buf;
}

}  // namespace engine::ui
