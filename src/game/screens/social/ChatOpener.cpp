/*
 * Opens the message screen on a given conversation if that screen's header is in the build, and
 * otherwise only shows the screen registered under its tag.
 */
#include "game/screens/social/ChatOpener.h"

#include "game/framework/UIController.h"

#if __has_include("game/screens/chat/UIMessage.h")
#include "game/screens/chat/UIMessage.h"
#define VELMORA_HAS_UIMESSAGE 1
#endif

namespace game {

void OpenChatRoom(UIController& ui, const std::shared_ptr<MessageData>& room) {
#ifdef VELMORA_HAS_UIMESSAGE
    if (auto* talk = ui.GetController<UIMessage>(UITAG::Message)) {
        talk->Show();
        talk->SetTalk(room);
        return;
    }
#endif
    (void)room;
    ui.ShowUI(UITAG::Message);
}

}  // namespace game
