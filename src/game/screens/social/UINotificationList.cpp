/*
 * Fills a scroll column with one line object for each entry in the player's notification data and
 * keeps those objects between openings. Show and UpdatePage both end in Init, which needs the
 * parent found by Bind and the template name from ReadProperties.
 */
#include "game/screens/social/UINotificationList.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/UINotificationComponent.h"

namespace game {

void UINotificationList::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    NotificationComponent = props.String("NotificationComponent", NotificationComponent);
}

void UINotificationList::Bind(const ScreenParts& parts) {
    NotifScrollLayout = &parts.Object("Scroll/Content");
    if (auto* back = parts.Find<engine::ui::Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
}

void UINotificationList::Show() {
    UIControllerBasic::Show();
    Init();
}

void UINotificationList::Init() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const auto& all = player->gameData->Notifications;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i >= NotificationObjectList.size()) {
            auto made = system_ ? system_->templates().Instantiate(NotificationComponent, *NotifScrollLayout) : engine::ui::InstantiateResult{};
            auto* line = made ? made.object->GetComponent<UINotificationComponent>() : nullptr;
            if (!line) {
                engine::Log::Error("The notification line template " + NotificationComponent + " gives no UINotificationComponent");
                if (made) made.object->Destroy();
                // Stopping, not skipping, keeps line i paired with entry i.
                break;
            }
            NotificationObjectList.push_back(line);
        }
        NotificationObjectList[i]->Init(all[i]);
        // Moving each line to the front while i climbs reverses the order: entries 0, 1, 2 end up
        // as 2, 1, 0.
        NotificationObjectList[i]->gameObject().SetAsFirstSibling();
    }
    player->SetAllNotificationRead();
}

}  // namespace game
