// ink-play's script reader: numbers that do not fit are errors, never wrapped.
#include "Script.h"

#include <gtest/gtest.h>

#include <limits>

// The limits are those of a signed 32-bit integer: 2147483648 is one above the largest,
// -2147483649 one below the smallest. 4294967296 is 2^32, which cut to 32 bits would pass as
// choice 0.
TEST(InkPlayScript, NumbersOutsideTheirRangeAreErrorsNamingTheLine) {
    const std::pair<const char*, const char*> refused[] = {
        {"choose 4294967296", "the choice index is too large"},
        {"choose 2147483648", "the choice index is too large"},
        {"set score 99999999999", "99999999999 is outside the range of story integers"},
        {"set score -2147483649", "-2147483649 is outside the range of story integers"},
    };
    for (const auto& [line, expected] : refused) {
        try {
            inkplay::ParseScript(line, "s.script");
            ADD_FAILURE() << "no error for " << line;
        } catch (const inkplay::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("s.script:1: ") + expected), std::string::npos) << e.what();
        }
    }
    // The limits themselves are accepted, and the operations come back in the order of the script
    // lines.
    const auto ops = inkplay::ParseScript("choose 2147483647\nset score -2147483648", "s.script");
    EXPECT_EQ(ops[0].a, 2147483647);
    EXPECT_EQ(ops[1].value.asInt(), std::numeric_limits<int32_t>::min());
}
