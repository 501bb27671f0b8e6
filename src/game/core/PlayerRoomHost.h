#pragma once
// The chat rooms' host in a game: each request goes to the player controller (made when first
// needed, like every manager), as the rooms' own calls did before the rooms moved below it.
#include "game/story/RoomHost.h"

namespace game {

class PlayerRoomHost final : public RoomHost {
public:
    void InvokeNodeTrigger(std::int32_t nodeID) override;
    void SetMessageDataDirty() override;
    void AddMessageNotification(std::int32_t chatRoomID, std::int32_t textID, const std::vector<std::int32_t>& atList) override;
    void HandleNewMessage(const MessageNodePtr& node) override;
    void FileWaitingNodes(MessageData& room) override;
};

}  // namespace game
