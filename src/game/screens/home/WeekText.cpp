/*
 * Formats a week number with the first and last day from GetWeekInterval, in Chinese for
 * ChineseTraditional and in English for every other language.
 */
#include "game/screens/home/WeekText.h"

#include "game/data/GlobalDefine.h"
#include "game/base/LanguageCode.h"

#include <fmt/format.h>

#include <array>

namespace game {

std::string WeekText(std::int32_t week, std::int32_t language) {
    static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                            "July",    "August",   "September", "October", "November", "December"};
    const auto [first, last] = GlobalDefine::GetWeekInterval(week);
    if (language == LanguageCode::ChineseTraditional)
        return fmt::format("第 {} 週 · {}月{}日－{}月{}日", week, first.Month(), first.Day(), last.Month(), last.Day());
    // Months count from 1 and the array from 0, so March (3) reads index 2; the modulo keeps the
    // index inside the table.
    const char* firstMonth = kMonths[static_cast<std::size_t>(first.Month() - 1) % 12];
    const char* lastMonth = kMonths[static_cast<std::size_t>(last.Month() - 1) % 12];
    // A shared month is written once, as in "8–14 March". The year is that of the last day, so a
    // week from December into January shows the new year.
    if (first.Month() == last.Month()) return fmt::format("Week {} · {}–{} {} {}", week, first.Day(), last.Day(), lastMonth, last.Year());
    return fmt::format("Week {} · {} {} – {} {} {}", week, first.Day(), firstMonth, last.Day(), lastMonth, last.Year());
}

}  // namespace game
