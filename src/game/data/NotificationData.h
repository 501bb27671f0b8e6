#pragma once
// One entry of the notification list (and of the push banner).
#include "game/base/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct NotificationData {
    bool IsRead = false;  // seen in the list or opened
    bool IsNew = false;   // not yet pushed as a banner
    NotificationType Type = NotificationType::Message;
    // Message: the chat room id; Post: the post's author; Achievement: the achievement id.
    std::int32_t AccountID = 0;
    std::int32_t TextID = 0;            // text id of the content (0 for Achievement)
    std::vector<std::int32_t> Tags;     // account ids named in the text, in placeholder order
    std::int32_t PostID = 0;            // Post: the post id
    std::string UnknownFields;          // fields of a later version, in their wire bytes (see GameData)

    // As read from a save: every field at its default.
    NotificationData() = default;
    // A new, unread notification not yet pushed.
    NotificationData(NotificationType type, std::int32_t accountID, std::int32_t textID,
                     std::vector<std::int32_t> tags, std::int32_t postID)
        : IsRead(false), IsNew(true), Type(type), AccountID(accountID), TextID(textID), Tags(std::move(tags)),
          PostID(postID) {}
};

}  // namespace game
