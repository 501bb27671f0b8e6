/*
 * Converts between calendar dates and a single count of 100 ns ticks, and reads and writes dates
 * as text. Parse, Now and Date all build their result through FromParts, which holds the range
 * checks, so a date that does not exist is refused in one place. In the other direction, the year,
 * month and day are worked out from the whole days in the count on every call.
 */
#include "game/base/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace game {
namespace {

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must be 1 to 12; FromParts checks it before calling.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 1 January 0001 to the given date.
std::int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t yy = y - 1;
    // Counts the full years before y, then their leap days. For 1 January 1970, yy is 1969: 718685
    // + 492 - 19 + 4 = 719162, the day number behind UnixEpochTicks.
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + before[m - 1] + (d - 1);
    // The table is for common years, so dates after February need the leap day added.
    if (m > 2 && IsLeap(y)) ++days;
    return days;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, for day numbers from 0 up: peels off 400-, 100-, 4- and 1-year
// blocks, then walks the months.
Civil CivilFromDays(std::int64_t days) {
    // 400-year cycles of 146097 days, as in the Gregorian calendar.
    std::int64_t n = days;
    std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The fourth century of a cycle is one day longer, so its last day, 146096, divides to 4. It
    // still belongs to century 3, as on 31 December 2000.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same for the last day of a leap year: day 1460 of a four-year block divides to 4, and
    // with 3 it leaves n = 365, which is 31 December.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int month = 1;
    // n is zero-based: 59 leaves 28 after January, which is 29 February in a leap year and 1 March
    // otherwise.
    while (n >= DaysInMonth(year, month)) {
        n -= DaysInMonth(year, month);
        ++month;
    }
    return {year, month, static_cast<int>(n) + 1};
}

// A small cursor over the text being parsed.
struct Cursor {
    std::string_view s;
    std::size_t i = 0;
    bool End() const { return i >= s.size(); }
    // The '\0' at the end lets callers compare the next character without testing End first.
    char Peek() const { return End() ? '\0' : s[i]; }
    // Reads minDigits..maxDigits decimal digits.
    bool Digits(std::size_t minDigits, std::size_t maxDigits, int& out, std::size_t* count = nullptr) {
        // Stops after maxDigits and leaves further digits to the caller, whose next check then
        // fails on them. At most 7 digits are asked for, so v fits an int.
        std::size_t start = i;
        int v = 0;
        while (!End() && i - start < maxDigits && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
        if (count) *count = i - start;
        out = v;
        return i - start >= minDigits;
    }
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return std::nullopt;
    std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                         minute * TicksPerMinute + second * TicksPerSecond + fractionTicks;
    return FromTicks(ticks);
}

DateTime DateTime::Date(int year, int month, int day, int hour, int minute, int second) {
    // An invalid date becomes 1 January 0001 instead of an error.
    return FromParts(year, month, day, hour, minute, second).value_or(DateTime());
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The part below a second, in nanoseconds; divided by 100 it gives ticks, so 0.25 s becomes
    // 2,500,000.
    auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
    // tm counts years from 1900 and months from 0. A leap second (60) is held at 59, since
    // FromParts would refuse it.
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec > 59 ? 59 : local.tm_sec, sub.count() / 100)
        .value_or(DateTime());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    Cursor c{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!c.Digits(4, 4, year)) return std::nullopt;
    char sep = c.Peek();
    // The separator is remembered, so "2021-8/8" fails at the second one.
    if (sep != '-' && sep != '/') return std::nullopt;
    ++c.i;
    if (!c.Digits(1, 2, month) || c.Peek() != sep) return std::nullopt;
    ++c.i;
    if (!c.Digits(1, 2, day)) return std::nullopt;
    if (!c.End()) {
        char t = c.Peek();
        if (t != 'T' && !IsSpace(t)) return std::nullopt;
        ++c.i;
        while (IsSpace(c.Peek())) ++c.i;
        if (!c.Digits(1, 2, hour) || c.Peek() != ':') return std::nullopt;
        ++c.i;
        if (!c.Digits(2, 2, minute)) return std::nullopt;
        if (c.Peek() == ':') {
            ++c.i;
            if (!c.Digits(2, 2, second)) return std::nullopt;
            if (c.Peek() == '.') {
                ++c.i;
                int digits = 0;
                std::size_t count = 0;
                if (!c.Digits(1, 7, digits, &count)) return std::nullopt;
                fraction = digits;
                // Scales the digits to seven places, which are ticks: ".5" reads 5 and becomes
                // 5,000,000.
                for (std::size_t k = count; k < 7; ++k) fraction *= 10;
            }
        }
        // Anything left over is refused, such as a zone suffix or an eighth fraction digit.
        if (!c.End()) return std::nullopt;
    }
    // Only the shape has been checked so far; "2021-02-30" gets this far and is refused here.
    return FromParts(year, month, day, hour, minute, second, fraction);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay).day; }

// Drops the fraction of a second. The fixed widths make the texts sort in date order.
std::string DateTime::ToString() const {
    Civil c = CivilFromDays(ticks_ / TicksPerDay);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
}

}  // namespace game
