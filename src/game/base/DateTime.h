#pragma once
// A calendar date with a time of day, counted in ticks of 100 ns since 1 January 0001, 00:00
// (the proleptic Gregorian calendar; no time zone: wall-clock time). The saved game stores a
// date-time as a span of ticks from 1 January 1970.
//
// Parse accepts, with optional spaces around (Y = four-digit year, M and D one or two digits,
// h one or two digits, mm and ss two digits, f one to seven digits of a second):
//   Y-M-D            Y/M/D                 (the time of day is 00:00)
//   Y-M-D h:mm       Y/M/D h:mm            e.g. "2021-08-08 10:30", "2021/8/8 10:30"
//   Y-M-D h:mm:ss    Y/M/D h:mm:ss         e.g. "2021-08-08 10:30:15"
//   Y-M-D h:mm:ss.f  Y/M/D h:mm:ss.f
// The date separator is the same on both sides; a "T" may stand for the space before the time.
// The date must exist (30 February does not); hours run 0-23, minutes and seconds 0-59.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // 1 January 1970, 00:00.
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;
    // 31 December 9999, 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr DateTime() = default;
    // Clamped to the range MinValue..MaxValue.
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
        return d;
    }
    // Nothing when the date or the time does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, std::int64_t fractionTicks = 0);
    // FromParts of a date known to be valid (a constant of the game).
    static DateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    // The local time of the machine.
    static DateTime Now();

    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    // The date at 00:00.
    DateTime DateOnly() const { return FromTicks(ticks_ - ticks_ % TicksPerDay); }

    // Past the first or the last date the result stays there (no overflow on the way).
    DateTime AddTicks(std::int64_t ticks) const {
        return FromTicks(ticks > MaxTicks ? MaxTicks + 1 : ticks < -MaxTicks ? -1 : ticks_ + ticks);
    }
    DateTime AddDays(std::int64_t days) const {
        const std::int64_t limit = MaxTicks / TicksPerDay + 1;
        return AddTicks((days > limit ? limit : days < -limit ? -limit : days) * TicksPerDay);
    }
    DateTime AddMinutes(std::int64_t minutes) const {
        const std::int64_t limit = MaxTicks / TicksPerMinute + 1;
        return AddTicks((minutes > limit ? limit : minutes < -limit ? -limit : minutes) * TicksPerMinute);
    }

    // "2021-08-08 10:30:00".
    std::string ToString() const;

    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;
    friend constexpr bool operator==(DateTime a, DateTime b) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace game
