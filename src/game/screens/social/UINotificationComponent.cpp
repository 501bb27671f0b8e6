/*
 * Shows one notification as a row with its text, picture and read colour, and passes a tap on to
 * UIPushNotification. Init keeps the shared data that OnClick later uses.
 */
#include "game/screens/social/UINotificationComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/LabelLines.h"
#include "game/screens/social/UIPushNotification.h"

namespace game {

void UINotificationComponent::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    UnreadColor = props.ColorValue("UnreadColor", UnreadColor);
    ReadColor = props.ColorValue("ReadColor", ReadColor);
}

void UINotificationComponent::Bind(const ScreenParts& parts) {
    background = &parts.Get<engine::ui::Image>("Background");
    AccountImage = &parts.Get<engine::ui::Image>("AccountImage");
    content = &parts.Get<engine::ui::Label>("Content");
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClick(); });
}

void UINotificationComponent::Init(const std::shared_ptr<NotificationData>& data) {
    nd = data;
    // With null data the row keeps its old look, but a tap does nothing.
    if (!nd) return;
    content->SetText(GlobalDefine::GenerateNotificationText(*nd));
    // Has to come after SetText, as it works on the text the label holds.
    social::LimitLines(*content, kMaxLines);
    // The colour is picked only here, so a later change of IsRead shows after the next Init.
    background->color = nd->IsRead ? ReadColor : UnreadColor;
    const auto picture = UIPushNotification::GetPushNotificationAvatar(*nd);
    // Hidden when there is no picture, so a reused row can't show the previous one's.
    AccountImage->gameObject().SetActive(picture.has_value());
    if (picture) AccountImage->SetSprite(picture->path);
}

void UINotificationComponent::OnClick() {
    if (nd) UIPushNotification::OnClickPushnotification(*nd);
}

}  // namespace game
