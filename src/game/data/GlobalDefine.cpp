/*
 * Turns a notification into display text and a story week into its dates. The overload without
 * tables fetches the current table controller and passes it to the other, which picks a layout by
 * notification type and fills localized templates with names. NotificationBody supplies the part
 * shared by posts, messages and phone lines.
 */
#include "game/data/GlobalDefine.h"

#include "engine/log/Log.h"
#include "game/base/CompositeFormat.h"
#include "game/tables/TableController.h"

#include <vector>

namespace game {
namespace {

constexpr std::int32_t kPostNotificationTextId = 10002;
constexpr std::int32_t kAchievementNotificationTextId = 10008;

// The localized text `TextID`, with the names of the tagged accounts in its placeholders.
std::string NotificationBody(const NotificationData& data, const TableController& tables) {
    std::string text = tables.GetLocaliztionText(data.TextID);
    // A text without tags skips FormatText and comes back as the table gives it.
    if (data.Tags.empty()) return text;
    std::vector<std::string> names;
    names.reserve(data.Tags.size());
    for (std::int32_t account : data.Tags) names.push_back(tables.GetAccountText(account));
    return FormatText(data.TextID, text, names);
}

}  // namespace

std::pair<DateTime, DateTime> GlobalDefine::GetWeekInterval(std::int32_t week) {
    // Week 1 adds 0 days and gives 8 to 14 August 2021; week 2 adds 7 and gives 15 to 21 August.
    // Widening before the multiplication keeps a large week from overflowing 32 bits.
    const DateTime first = StoryStartDate.AddDays(7 * (static_cast<std::int64_t>(week) - 1));
    return {first, first.AddDays(6)};
}

std::string GlobalDefine::GenerateNotificationText(const NotificationData& data) {
    const TableController* tables = TableController::Instance();
    if (!tables) return {};
    return GenerateNotificationText(data, *tables);
}

std::string GlobalDefine::GenerateNotificationText(const NotificationData& data, const TableController& tables) {
    switch (data.Type) {
        case NotificationType::Achievement: {
            std::string name;
            if (const AchievementTableData* row = tables._AchevementTable.Find(data.AccountID)) {
                name = tables.GetLocaliztionText(row->Name);
            } else {
                // An unknown id does not drop the notification: this message stands in for the
                // name inside the usual template.
                engine::Log::Error("No such achievement : " + std::to_string(data.AccountID));
                name = "No such achievement : " + std::to_string(data.AccountID);
            }
            return FormatText(kAchievementNotificationTextId,
                              tables.GetLocaliztionText(kAchievementNotificationTextId),
                              {"<b><color=#5DA2C6>" + name + "</color></b>"});
        }
        case NotificationType::Post:
            return FormatText(kPostNotificationTextId, tables.GetLocaliztionText(kPostNotificationTextId),
                              {tables.GetAccountText(data.AccountID)}) +
                   "\n" + NotificationBody(data, tables);
        case NotificationType::Message:
            return tables.GetAccountText(data.AccountID) + "\n" + NotificationBody(data, tables);
        case NotificationType::Battery:
            // the phone's own lines (the end of a day) carry a text; older entries have none
            if (data.TextID != 0) return NotificationBody(data, tables);
            // A text id of 0 ends in the empty string below.
            break;
    }
    return {};
}

}  // namespace game
