#include "game/screens/chat/UIMessageListComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/ImageLoader.h"
#include "game/framework/widgets/ScreenParts.h"
#include "game/screens/chat/ChatText.h"
#include "game/story/MessageData.h"
#include "game/tables/TableController.h"

namespace game {

void UIMessageListComponent::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    BackgroundUnreadColor = props.ColorValue("BackgroundUnreadColor", BackgroundUnreadColor);
}

void UIMessageListComponent::Bind(const ScreenParts& parts) {
    Background = &parts.Get<engine::ui::Image>("");
    Avatar = &parts.Get<engine::ui::Image>("Avatar");
    Account = &parts.Get<engine::ui::Label>("Account");
    PreviewContent = &parts.Get<engine::ui::Label>("PreviewContent");
    Unread = &parts.Get<engine::ui::Image>("Unread");
    UnreadCount = &parts.Get<engine::ui::Label>("Unread/UnreadCount");
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClick(); });
}

std::string UIMessageListComponent::Preview(const History* last) {
    if (!last) return {};
    const TableController* tables = TableController::Instance();
    switch (last->Frame) {
        case NodeType::Text:
            return MentionText(last->MessageContent, last->Tags);
        case NodeType::Image:
            return tables ? tables->GetLocaliztionText(10003) : std::string();
        case NodeType::Like:
            return "<sprite name=EM22>";
        case NodeType::Sticker:
            return tables ? tables->GetLocaliztionText(10052) : std::string();
        default:
            return {};
    }
}

void UIMessageListComponent::SetMessage(const std::shared_ptr<MessageData>& messageData) {
    const TableController* tables = TableController::Instance();
    if (auto avatar = ImageLoader::GetAvatarByID(messageData->ChatRoomID)) Avatar->SetSprite(avatar->path);
    Account->SetText(tables ? tables->GetAccountText(messageData->ChatRoomID) : std::string());
    PreviewContent->SetText(Preview(messageData->GetLastHistory()));
    const std::int32_t unread = messageData->GetUnreadCount();
    Unread->gameObject().SetActive(unread > 0);
    UnreadCount->gameObject().SetActive(unread > 0);
    Background->color = unread > 0 ? BackgroundUnreadColor : engine::ui::Color{1, 1, 1, 1};
    UnreadCount->SetText(std::to_string(unread));
    messageDataCache = messageData;
}

void UIMessageListComponent::OnClick() {
    if (OnClickCallback) OnClickCallback(messageDataCache);
}

}  // namespace game
