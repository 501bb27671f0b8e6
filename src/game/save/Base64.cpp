/*
 * Turns bytes into Base64 text and back. EncodeTo sizes the output once, lets the AVX2 loop take
 * as many 3-byte groups as it can where the processor has it, hands the remaining whole groups to
 * the table-driven loop, and writes a padded last group itself. Decode looks up four characters at
 * a time and gives up on the first group holding a character outside the alphabet. The lookup
 * tables for both directions are built at compile time from the one alphabet string.
 */
#include "game/save/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace game::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Has the two top bits set, which no value from 0 to 63 has, so several looked-up values can be
// ORed together and tested once against 0xC0.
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

// Encodes `groups` whole 3-byte groups from src to dst, one group at a time.
void EncodeGroups(const unsigned char* src, char* dst, std::size_t groups) {
    for (std::size_t g = 0; g < groups; ++g, src += 3, dst += 4) {
        // For "Man" v is 0x4D616E: the upper 12 bits, 0x4D6, split into 19 and 22 ("TW"), the
        // lower 12, 0x16E, into 5 and 46 ("Fu").
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (std::uint32_t{src[1]} << 8) | src[2];
        std::memcpy(dst, kPairs[v >> 12].data(), 2);
        std::memcpy(dst + 2, kPairs[v & 0xFFF].data(), 2);
    }
}

#if defined(__x86_64__)
// 24 bytes to 32 characters per step with AVX2: the bytes are spread so that each 32-bit lane
// holds one 3-byte group, the four 6-bit values are cut out with two multiplies, and a shuffle
// table turns each value into the offset that makes it its character. Returns the groups done.
[[gnu::target("avx2")]] std::size_t EncodeGroupsAvx2(const unsigned char* src, char* dst, std::size_t size) {
    std::size_t done = 0;
    // Each group's bytes 0, 1, 2 become 1, 0, 2, 1, so that, read as little-endian 16-bit halves,
    // the low half holds the first two 6-bit values whole and the high half the last two.
    const __m256i spread = _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10,  //
                                            1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m256i offsets = _mm256_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                             '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0,
                                             'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                             '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    // Each step reads 28 bytes (two overlapping 16-byte loads) and uses 24.
    while (size - done * 3 >= 28) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        // Starting 12 bytes on puts a group boundary at the start of the upper half too, so both
        // halves share one shuffle pattern.
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 12));
        __m256i in = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
        in = _mm256_shuffle_epi8(in, spread);
        // The multiplies act as shifts that differ per 16-bit half. This one moves the first value
        // right by 10 and the third by 6, into bytes 0 and 2 of the lane.
        const __m256i t0 = _mm256_and_si256(in, _mm256_set1_epi32(0x0fc0fc00));
        const __m256i t1 = _mm256_mulhi_epu16(t0, _mm256_set1_epi32(0x04000040));
        // The second value moves left by 4 and the fourth by 8, into bytes 1 and 3, so the two
        // results can be ORed without overlap.
        const __m256i t2 = _mm256_and_si256(in, _mm256_set1_epi32(0x003f03f0));
        const __m256i t3 = _mm256_mullo_epi16(t2, _mm256_set1_epi32(0x01000010));
        const __m256i values = _mm256_or_si256(t1, t3);  // 0..63 per byte
        // Which range each value falls in: 0-25 'A', 26-51 'a', 52-61 '0', 62 '+', 63 '/'.
        __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
        // The saturating subtraction gives 0 for values up to 51, 1 to 10 for the digits, 11 for
        // 62 and 12 for 63. Values under 26 must be told apart from 26 to 51, so they move to slot
        // 13, which holds 'A'.
        const __m256i upper = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), values);
        range = _mm256_or_si256(range, _mm256_and_si256(upper, _mm256_set1_epi8(13)));
        const __m256i chars = _mm256_add_epi8(_mm256_shuffle_epi8(offsets, range), values);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), chars);
        // A step starts with at least 28 bytes left and uses 24, so the unsigned remainder in the
        // loop condition cannot wrap below zero.
        src += 24;
        dst += 32;
        done += 8;
    }
    return done;
}

bool HasAvx2() {
    // The processor is asked once, and later calls reuse the answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void EncodeTo(std::string_view bytes, std::string& out) {
    const std::size_t groups = bytes.size() / 3;
    const std::size_t rest = bytes.size() % 3;
    const std::size_t start = out.size();
    out.resize(start + (groups + (rest ? 1 : 0)) * 4);
    // Taken only after the resize, which may move the string's storage.
    char* dst = out.data() + start;
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t done = 0;
#if defined(__x86_64__)
    if (HasAvx2()) done = EncodeGroupsAvx2(src, dst, bytes.size());
#endif
    EncodeGroups(src + done * 3, dst + done * 4, groups - done);
    src += groups * 3;
    dst += groups * 4;
    if (rest) {
        // The missing bytes count as zero bits. A lone "M" gives v = 0x4D0000, so the values are
        // 19 and 16 and the text is "TQ=="; "Ma" gives "TWE=".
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
    // A non-empty text has at least four characters at this point, so looking at the last but one
    // stays in bounds.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    // Each "=" stands for one byte less: "TQ==" gives 4 / 4 * 3 - 2 = 1 byte. An empty text gives
    // an empty result, not a failure.
    out.resize(text.size() / 4 * 3 - padding);
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    char* dst = out.data();
    // A padded group is kept out of the loop, which would refuse its "=" as a character outside
    // the alphabet. That same refusal catches an "=" anywhere earlier in the text.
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
        // With two "=" the third character is padding and must not be looked up, since its value
        // would fail the test below.
        const std::uint8_t c = padding == 1 ? kValues[src[2]] : 0;
        if (((a | b | c) & 0xC0) != 0) return std::nullopt;
        const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
        dst[0] = static_cast<char>(v >> 16);
        if (padding == 1) dst[1] = static_cast<char>(v >> 8);
    }
    return out;
}

}  // namespace game::Base64
