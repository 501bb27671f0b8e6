/*
 * Checks Base64 against fixed pairs, a long round trip and malformed texts that must decode to
 * nothing.
 */
#include "game/save/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::Base64::Decode;
using game::Base64::Encode;

TEST(Base64Test, KnownTextsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\xBF", 3), "+/+/"},  {std::string("\0\0", 2), "AAA="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encode(bytes), text);
        EXPECT_EQ(Decode(text), bytes) << text;
    }
    std::string all;
    // Since 7 and 256 share no factor, i * 7 passes through every byte value. The 769 bytes leave
    // one over after groups of three, so padding is covered too.
    for (int i = 0; i < 256 * 3 + 1; ++i) all += static_cast<char>(i * 7);
    EXPECT_EQ(Decode(Encode(all)), all);
}

TEST(Base64Test, ATextThatIsNotBase64GivesNothing) {
    for (const char* text : {"Zm9", "Zm9vY", "Zm9v\n", "Zm 9v", "Zm9v====", "Z===", "====", "Zg=a", "Zm=v", "Zm9-",
                             "Zm9_", "Zg==Zg==", "\xC3\xA9\x41\x41"}) {
        // A refusal is distinct from an empty result: the empty text above decodes successfully.
        EXPECT_FALSE(Decode(text)) << text;
    }
}

}  // namespace
