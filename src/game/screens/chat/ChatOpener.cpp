/*
 * Brings up the conversation and fills it; Show goes before SetTalk because Show clears the rows
 * that SetTalk makes.
 */
#include "game/screens/chat/ChatOpener.h"

#include "game/framework/UIController.h"
#include "game/screens/chat/UIMessage.h"

namespace game {

void OpenChatRoom(UIController& ui, const std::shared_ptr<MessageData>& room) {
    if (auto* talk = ui.GetController<UIMessage>(UITAG::Message)) {
        talk->Show();
        talk->SetTalk(room);
        return;
    }
    ui.ShowUI(UITAG::Message);
}

}  // namespace game
