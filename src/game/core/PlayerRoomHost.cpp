/*
 * Passes what chat rooms ask for on to the player controller, looked up anew on each call, so no
 * pointer to it is kept here. When there is no controller the request is dropped silently.
 */
#include "game/core/PlayerRoomHost.h"

#include "game/core/PlayerController.h"

#include <memory>

namespace game {

void PlayerRoomHost::InvokeNodeTrigger(std::int32_t nodeID) {
    if (auto* player = PlayerController::Instance()) player->InvokeTrigger(TriggerType::MESSAGENODE, nodeID);
}

void PlayerRoomHost::SetMessageDataDirty() {
    if (auto* player = PlayerController::Instance()) player->SetMessageDataDirty();
}

// Needs the progress as well as the controller, since it writes the notification list directly.
// The closing 0 stands where post notifications carry their post id.
void PlayerRoomHost::AddMessageNotification(std::int32_t chatRoomID, std::int32_t textID, const std::vector<std::int32_t>& atList) {
    if (auto* player = PlayerController::Instance(); player && player->gameData) {
        player->gameData->Notifications.push_back(
            std::make_shared<NotificationData>(NotificationType::Message, chatRoomID, textID, atList, 0));
    }
}

void PlayerRoomHost::HandleNewMessage(const MessageNodePtr& node) {
    if (auto* player = PlayerController::Instance()) player->HandleNewMessage(node);
}

void PlayerRoomHost::FileWaitingNodes(MessageData& room) {
    if (auto* player = PlayerController::Instance()) player->FileWaitingNodes(room);
}

}  // namespace game
