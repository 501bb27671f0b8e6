#include "game/save/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace game::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// Two output characters for every 12-bit value, so a 3-byte group takes two lookups.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (int i = 0; i < 4096; ++i) pairs[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
    return pairs;
}
constexpr auto kPairs = MakePairs();

constexpr std::array<std::uint8_t, 256> MakeValues() {
    std::array<std::uint8_t, 256> values{};
    for (auto& v : values) v = kInvalid;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr auto kValues = MakeValues();

}  // namespace

void EncodeTo(std::string_view bytes, std::string& out) {
    const std::size_t groups = bytes.size() / 3;
    const std::size_t rest = bytes.size() % 3;
    const std::size_t start = out.size();
    out.resize(start + (groups + (rest ? 1 : 0)) * 4);
    char* dst = out.data() + start;
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t g = 0; g < groups; ++g, src += 3, dst += 4) {
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (std::uint32_t{src[1]} << 8) | src[2];
        std::memcpy(dst, kPairs[v >> 12].data(), 2);
        std::memcpy(dst + 2, kPairs[v & 0xFFF].data(), 2);
    }
    if (rest) {
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (rest == 2 ? std::uint32_t{src[1]} << 8 : 0);
        dst[0] = kAlphabet[v >> 18];
        dst[1] = kAlphabet[(v >> 12) & 63];
        dst[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        dst[3] = '=';
    }
}

std::string Encode(std::string_view bytes) {
    std::string out;
    EncodeTo(bytes, out);
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.resize(text.size() / 4 * 3 - padding);
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    char* dst = out.data();
    const std::size_t full = text.size() / 4 - (padding ? 1 : 0);
    for (std::size_t g = 0; g < full; ++g, src += 4, dst += 3) {
        const std::uint8_t a = kValues[src[0]], b = kValues[src[1]], c = kValues[src[2]], d = kValues[src[3]];
        if (((a | b | c | d) & 0xC0) != 0) return std::nullopt;  // a character outside the alphabet
        const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
        dst[0] = static_cast<char>(v >> 16);
        dst[1] = static_cast<char>(v >> 8);
        dst[2] = static_cast<char>(v);
    }
    if (padding) {
        const std::uint8_t a = kValues[src[0]], b = kValues[src[1]];
        const std::uint8_t c = padding == 1 ? kValues[src[2]] : 0;
        if (((a | b | c) & 0xC0) != 0) return std::nullopt;
        const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
        dst[0] = static_cast<char>(v >> 16);
        if (padding == 1) dst[1] = static_cast<char>(v >> 8);
    }
    return out;
}

}  // namespace game::Base64
