#pragma once
// What a chat room asks of the game as its flow moves on: the triggers of a node it reaches, the
// rooms marked changed, the notification of a line, the filing of a line of another room, and the
// filing of lines that waited behind the choice just made. The player controller answers (the
// game session installs core/PlayerRoomHost.h); with no host installed a room moves on alone.
#include "game/story/MessageNode.h"

#include <cstdint>
#include <vector>

namespace game {

class MessageData;

class RoomHost {
public:
    virtual ~RoomHost() = default;

    // The MESSAGENODE triggers of `nodeID`.
    virtual void InvokeNodeTrigger(std::int32_t nodeID) = 0;
    virtual void SetMessageDataDirty() = 0;
    // A notification of the line `textID` in the room `chatRoomID`, with the accounts it tags.
    virtual void AddMessageNotification(std::int32_t chatRoomID, std::int32_t textID, const std::vector<std::int32_t>& atList) = 0;
    // A line the room's flow made for another room.
    virtual void HandleNewMessage(const MessageNodePtr& node) = 0;
    // The room's waiting lines, after its choice.
    virtual void FileWaitingNodes(MessageData& room) = 0;

    // The installed host, or null.
    static RoomHost* Current();
    // `host` answers the rooms from now on (null: none); the caller keeps it alive meanwhile.
    static void Install(RoomHost* host);
};

}  // namespace game
