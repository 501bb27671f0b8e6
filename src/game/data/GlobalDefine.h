#pragma once
// Fixed values of the game and the helpers built on them.
#include "game/base/DateTime.h"
#include "game/base/GameIds.h"
#include "game/data/NotificationData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {

class TableController;

class GlobalDefine {
public:
    GlobalDefine() = delete;

    static constexpr std::int32_t PlayerAccountID = ids::PlayerAccountID;
    static constexpr std::int32_t TodoListBaseID = ids::TodoListBaseID;
    // The phone's line at the end of a story day: the next day waits behind the newsfeed.
    static constexpr std::int32_t DayEndNotificationTextID = 10072;
    // 8 August 2021, 00:00: the first day of story week 1.
    static inline const DateTime StoryStartDate = DateTime::Date(2021, 8, 8);

    // No story has more weeks than this; a stored week beyond it is a broken progress (it would
    // overflow the numbers made from it).
    static constexpr std::int32_t MaxStoryWeek = 9999;

    // The TodoList row of a story week.
    static constexpr std::int32_t GetTodoListID(std::int32_t week) { return ids::TodoListID(week); }
    // The first and the last day of story week `week`.
    static std::pair<DateTime, DateTime> GetWeekInterval(std::int32_t week);

    // The text of a notification line and push banner, in the player's language.
    static std::string GenerateNotificationText(const NotificationData& data);
    static std::string GenerateNotificationText(const NotificationData& data, const TableController& tables);
};

}  // namespace game
