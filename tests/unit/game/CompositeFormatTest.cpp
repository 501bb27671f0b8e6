/*
 * Checks how numbered placeholders such as {0} are filled, at two levels. TryFormatComposite gives
 * no result when the format is malformed or asks for an argument past the end of the list.
 * FormatText shows the raw text in that case and logs a warning with the text's number.
 */
#include "game/base/CompositeFormat.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A width pads the four letters of Tavo to six, in front for 6 and behind for -6.
TEST(CompositeFormat, FillsPlaceholdersAndBraces) {
    const std::vector<std::string> two = {"Tavo", "Rell"};
    struct Case {
        const char* format;
        std::optional<std::string> result;
    } cases[] = {
        {"{0} and {1}", "Tavo and Rell"},
        {"{1} then {0} then {1}", "Rell then Tavo then Rell"},
        {"no placeholders", "no placeholders"},
        {"{0} only", "Tavo only"},  // unused arguments are fine
        {"{{0}} is {0}", "{0} is Tavo"},
        {"}}{{", "}{"},
        {"[{0,6}]", "[  Tavo]"},
        {"[{0,-6}]", "[Tavo  ]"},
        {"{0:x}", "Tavo"},
        {"{0 }", "Tavo"},
        {"你和 {1}", "你和 Rell"},
        {"{2}", std::nullopt},  // more placeholders than arguments
        {"{0", std::nullopt},
        {"{}", std::nullopt},
        {"{a}", std::nullopt},
        {"a } b", std::nullopt},
        {"{-1}", std::nullopt},
        {"{0,}", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryFormatComposite(c.format, two), c.result) << c.format;
}

TEST(CompositeFormat, AMisfitTextShowsUnformattedWithAWarningNamingIt) {
    engine::Log::SetConsole(false);
    engine::LogCapture log;
    EXPECT_EQ(FormatText(10043, "You and {0} like each other!", {"Tavo"}), "You and Tavo like each other!");
    // A text that fits must log nothing, so the single warning counted below comes from the misfit
    // alone.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(FormatText(20517, "{0} and {1}", {"Tavo"}), "{0} and {1}");
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Text 20517 does not fit its 1 argument(s)"));
}

}  // namespace
