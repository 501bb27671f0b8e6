/*
 * Pins down which cell texts the table parsers accept and which give an empty optional. The
 * integer, real and date tests walk a list of texts paired with the expected value, and a mismatch
 * prints the text in quotes so that blanks stay visible. A bad cell is reported as std::nullopt,
 * not as zero or as the part that could be read.
 */
#include "game/base/DateTime.h"
#include "game/tables/CellParse.h"

#include <gtest/gtest.h>

#include <optional>

using namespace game;

namespace {

// Outer blanks and one sign are allowed, but the rest must be decimal digits to the end, so "12a"
// and "1 2" fail instead of giving their leading number. 2147483648 is one past the int32 maximum
// and must not wrap.
TEST(CellParse, Integers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12", 12}, {"-3", -3}, {"+7", 7}, {" 42 ", 42}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"", std::nullopt}, {" ", std::nullopt}, {"2147483648", std::nullopt}, {"1.0", std::nullopt},
        {"12a", std::nullopt}, {"+-1", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << '"' << c.text << '"';
}

// Floats are compared exactly, so "1e-3" has to give the same float as the literal 0.001f. strtof
// would take nan, inf and hexadecimal, but a cell may not hold them.
TEST(CellParse, Reals) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"0.25", 0.25f}, {"-1.5", -1.5f}, {"3", 3.0f}, {".5", 0.5f}, {"2.", 2.0f}, {"+0.1", 0.1f}, {"1e-3", 0.001f},
        {"", std::nullopt}, {"0,25", std::nullopt}, {".", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1e", std::nullopt}, {"0x1p3", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(CellParse, TruthValuesAndEnumerations) {
    EXPECT_EQ(ParseTruth("True"), true);
    EXPECT_EQ(ParseTruth("FALSE"), false);
    EXPECT_EQ(ParseTruth(" true"), true);
    EXPECT_EQ(ParseTruth("1"), std::nullopt);
    EXPECT_EQ(ParseTruth(""), std::nullopt);

    EXPECT_EQ(ParseEnum<TriggerType>("INKCALLBACK"), TriggerType::INKCALLBACK);
    // Digits select a member by its value, so "4" and "INKCALLBACK" read alike.
    EXPECT_EQ(ParseEnum<TriggerType>("4"), TriggerType::INKCALLBACK);
    EXPECT_EQ(ParseEnum<TriggerType>("post"), std::nullopt) << "letter case counts";
    EXPECT_EQ(ParseEnum<TriggerType>("9"), std::nullopt) << "no member has 9";
    EXPECT_EQ(ParseEnum<AccountType>("Verified"), AccountType::Verified);
    EXPECT_EQ(ParseEnum<AccountType>(""), std::nullopt);
}

// Both date separators must match. Month, day and hour may have one digit, but minutes need two:
// 9:05:07 passes, 10:3 does not.
TEST(CellParse, DateTimes) {
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {"2021-08-08 10:30", DateTime::Date(2021, 8, 8, 10, 30)},
        {"2021/8/8 10:30", DateTime::Date(2021, 8, 8, 10, 30)},
        {"2021-08-08", DateTime::Date(2021, 8, 8)},
        {"2021/8/8", DateTime::Date(2021, 8, 8)},
        {"2021-08-08 9:05:07", DateTime::Date(2021, 8, 8, 9, 5, 7)},
        {"2021-08-08T23:59", DateTime::Date(2021, 8, 8, 23, 59)},
        {" 2020-02-29 00:00 ", DateTime::Date(2020, 2, 29)},
        {"2021-02-29", std::nullopt},
        {"2021-13-01", std::nullopt},
        {"2021-08-08 24:00", std::nullopt},
        {"2021-08-08 10:3", std::nullopt},
        {"2021-08/08", std::nullopt},
        {"08/08/2021", std::nullopt},
        {"2021-08-08 10:30 PM", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::Parse(c.text), c.value) << '"' << c.text << '"';
    // Half a second is half of 10,000,000 ticks, which leaves 5,000,000 within the second.
    EXPECT_EQ(DateTime::Parse("2021-08-08 10:30:15.5")->Ticks() % DateTime::TicksPerSecond, 5'000'000);
}

}  // namespace
