#pragma once
// Opens a chat room's conversation from elsewhere (a message notification, say).
#include <memory>

namespace game {

class MessageData;
class UIController;

// Shows the conversation screen (screen tag Message) on the room.
void OpenChatRoom(UIController& ui, const std::shared_ptr<MessageData>& room);

}  // namespace game
