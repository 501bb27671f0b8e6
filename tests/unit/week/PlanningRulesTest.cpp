// The weekly planning's rules without a screen: the title's date range, the chips' rows and colours.
#include "game/screens/week/PlanningRules.h"

#include <gtest/gtest.h>

#include <set>

using namespace game::planning;

// Checks the planning's pure functions with plain values, so no fixture, screen or table is
// needed.
TEST(PlanningRulesTest, TheDateRangeHasNoLeadingZeros) {
    // Week 1 starts on 8/8 and each week adds seven days: week 4 starts 21 days later, on 8/29,
    // and ends on 9/4.
    EXPECT_EQ(DateRangeText(1), "(8/8-8/14)");
    EXPECT_EQ(DateRangeText(4), "(8/29-9/4)") << "a week across two months";
    EXPECT_EQ(DateRangeText(19), "(12/12-12/18)");
}

TEST(PlanningRulesTest, ChipsFillRowsGreedilyWithoutCountingGaps) {
    struct Case {
        const char* what;
        std::vector<float> chips, rows;
        std::vector<std::size_t> expected;
    };
    // In the first case 300 + 300 + 300 = 900 fits 960 and a fourth 300 does not, so it opens row
    // 1. In the third, 1000 overflows even the empty row 0, and row 1 is then too full for the
    // 100.
    const Case cases[] = {
        {"nine chips: a chip that would overflow starts the next row", {300, 300, 300, 300, 400, 200, 500, 500, 100},
         {960, 960, 960, 960}, {0, 0, 0, 1, 1, 1, 2, 3, 3}},
        {"a row filled exactly keeps the chip", {480, 480, 10}, {960, 960}, {0, 0, 1}},
        {"a chip wider than a row moves on, and so does the one after it", {1000, 100}, {960, 960, 960}, {1, 2}},
        {"beyond the last row the chips stay in it", {900, 900, 900}, {960, 960}, {0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChipRows(c.chips, c.rows), c.expected) << c.what;
}

TEST(PlanningRulesTest, ChipColoursAreTheThreeCandidates) {
    // The fixed seed makes the draw repeatable, so expecting all three colours among thirty chips
    // cannot fail by chance.
    engine::Random random(7);
    std::set<int> seen;
    const std::vector<int> colours = ChipColourIndexes(30, random);
    ASSERT_EQ(colours.size(), 30u);
    for (int c : colours) {
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 2);
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 3u);
}
