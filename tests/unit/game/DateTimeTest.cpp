/*
 * Checks the date type against known tick totals and calendar fields, then the story weeks
 * computed with it. Arithmetic that leaves the range clamps to the smallest or largest date,
 * whereas an impossible calendar date gives no value.
 */
#include "game/base/DateTime.h"
#include "game/data/GlobalDefine.h"

#include <gtest/gtest.h>

using game::DateTime;
using game::GlobalDefine;

namespace {

TEST(DateTime, CountsTicksOf100NanosecondsFromYearOne) {
    EXPECT_EQ(DateTime::Date(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::UnixEpochTicks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Date(2021, 8, 8).Ticks(), 637'639'776'000'000'000);
    // The largest date is one tick before the year 10000.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue()) << "clamped";
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
}

TEST(DateTime, CalendarFieldsRoundTrip) {
    // Weekdays count from Sunday as 0, so 2021-08-08 expects 0 and the first day of year 1, a
    // Monday, expects 1.
    struct Case {
        int y, m, d, h, mi, s, weekday;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 1},        {1600, 2, 29, 12, 0, 0, 2}, {1900, 3, 1, 0, 0, 0, 4},
        {2000, 2, 29, 23, 59, 59, 2}, {2021, 8, 8, 10, 30, 0, 0}, {2021, 12, 31, 0, 0, 1, 5},
        {9999, 12, 31, 23, 59, 59, 5},
    };
    for (const auto& c : cases) {
        DateTime t = DateTime::Date(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
    }
    // 1900 is divisible by 100 but not by 400, so unlike 1600 and 2000 it has no 29 February.
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29, 0, 0, 0));
    EXPECT_EQ(DateTime::Date(2021, 8, 8, 10, 30).ToString(), "2021-08-08 10:30:00");
}

TEST(GlobalDefine, WeeksOfTheStory) {
    EXPECT_EQ(GlobalDefine::StoryStartDate, DateTime::Date(2021, 8, 8));
    auto week1 = GlobalDefine::GetWeekInterval(1);
    EXPECT_EQ(week1.first, DateTime::Date(2021, 8, 8));
    EXPECT_EQ(week1.second, DateTime::Date(2021, 8, 14));
    // Weeks count from 1: week 3 starts 2 * 7 = 14 days after 8 August and ends six days later.
    auto week3 = GlobalDefine::GetWeekInterval(3);
    EXPECT_EQ(week3.first, DateTime::Date(2021, 8, 22));
    EXPECT_EQ(week3.second, DateTime::Date(2021, 8, 28));
    EXPECT_EQ(GlobalDefine::GetTodoListID(4), 15000400);
}

}  // namespace
