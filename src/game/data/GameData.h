#pragma once
// The player's whole progress: the story week, the newsfeed, the pending player posts, the
// notifications, the flags set by triggers, the settings and the results of the weekly choices.
// The save store writes and reads it whole.
#include "game/base/DateTime.h"
#include "game/data/NotificationData.h"
#include "game/data/PostData.h"
#include "game/story/MessageData.h"
#include "game/story/StorySaveData.h"
#include "game/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameData {
public:
    std::optional<std::string> PlayerName;  // no part of the game sets or reads it
    std::int32_t PlayerAvatarIndex = 0;     // no part of the game sets or reads it
    std::int32_t StroyDay = 1;              // the current story week, from 1
    bool NextDay = false;                   // the current day has ended; the next-day action is available
    DateTime SaveTime = DateTime::MinValue();  // local time of the last save of this progress
    // The newsfeed, newest insertion first. Shared so that a screen can hold a post while the
    // list changes.
    std::vector<std::shared_ptr<PostData>> PostList;
    // The chat rooms, most recently active first.
    std::vector<std::shared_ptr<MessageData>> MessageList;
    // The story state of the current week: the story manager's own object (absent until a story
    // has been saved once).
    std::shared_ptr<game::StorySaveData> StorySaveData;
    // Posts waiting for the player to publish, newest first.
    std::vector<std::shared_ptr<PostData>> PlayerPost;
    // Oldest first; entries are never removed.
    std::vector<std::shared_ptr<NotificationData>> Notifications;
    OrderedMap<std::int32_t, bool> Flags;  // flags set by trigger rules; a present key is true
    bool Music = false;
    bool SoundEffect = false;
    bool MessageWaiting = false;
    std::int32_t Language = 0;  // language code, 10 or 41 once a game is made
    std::vector<std::int32_t> TodoList;           // to-do trigger ids chosen for the current week
    std::vector<std::string> DatingAppInkList;    // story variables from the dating-app week
    bool isDatingApp = false;
    // Fields of the stored message this version does not know (a later version wrote them), in
    // their wire bytes: written back after the known ones, so a save keeps them.
    std::string UnknownFields;

    // The settings of a new game, with the language chosen from the device's.
    void Init();
    void Init(std::int32_t deviceLanguage);

    // Sorts PostList in place: forward, oldest first; backward, unread before read and newest
    // first within each group (PostDataComparer).
    void SortNewsfeedList(bool forward);
    // -1 when p1 is read and p2 is not, 1 for the opposite; otherwise p1's time against p2's
    // (negative when earlier, 0 when equal, positive when later).
    static std::int32_t PostDataComparer(const PostData& p1, const PostData& p2);
};

}  // namespace game
