/*
 * Drives the home screen: it shows the player's card and logo, opens the other screens and mirrors
 * their state on its buttons. Bind wires the six apps from one table, and Show fills in the
 * avatar, card and logo. After that OnUpdate polls the controller's stack and the player's data,
 * so the buttons and red dots follow changes made elsewhere without being notified. Most click
 * handlers also refresh the red dots at once instead of waiting for the next frame.
 */
#include "game/screens/home/UIMain.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/base/LanguageCode.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/home/WeekText.h"
#include "game/screens/social/UIProfile.h"
#include "game/tables/TableController.h"

namespace game {

void UIMain::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    LogoSpriteEN = props.String("LogoSpriteEN", "");
    LogoSpriteZH = props.String("LogoSpriteZH", "");
}

void UIMain::Bind(const ScreenParts& parts) {
    Logo = &parts.Get<engine::ui::Image>("Logo");
    PlayerAvatar = &parts.Get<engine::ui::Image>("Card/Avatar");
    name_ = &parts.Get<engine::ui::Label>("Card/Name");
    week_ = &parts.Get<engine::ui::Label>("Card/Week");
    struct App {
        const char* path;
        engine::ui::Button** button;
        engine::Object** reddot;
        void (UIMain::*click)();
    };
    // Each entry ties a part path to the members that receive its button and red dot, and to its
    // click handler. A new app needs a row here, plus its own lines in UpdateButtonState and
    // UpdateReddot if it is to be kept current.
    const App apps[] = {
        {"Grid/Notification", &NotificationButton, &NotificationReddot, &UIMain::OnClickNotification},
        {"Grid/Setting", &SettingButton, nullptr, &UIMain::OnClickSetting},
        {"Grid/Profile", &ProfileButton, &ProfileReddot, &UIMain::OnClickProfile},
        {"Dock/Message", &MessageButton, &MessageReddot, &UIMain::OnClickMessage},
        {"Dock/Newsfeed", &NewsfeedButton, &NewsfeedReddot, &UIMain::OnClickNewsfeed},
        {"Dock/Post", &PostButton, &PostReddot, &UIMain::OnClickPostButton},
    };
    for (const App& app : apps) {
        *app.button = &parts.Get<engine::ui::Button>(app.path);
        // Setting has a null here and so gets no red dot lookup; for the others the path is
        // extended, as in "Dock/Post/Reddot".
        if (app.reddot) *app.reddot = &parts.Object(std::string(app.path) + "/Reddot");
        (*app.button)->onClick.AddListener([this, click = app.click] { (this->*click)(); });
    }
}

// The avatar is replaced only when one is found; otherwise the picture already on the card stays.
void UIMain::Show() {
    if (auto avatar = ImageLoader::GetPlayerAvatar()) PlayerAvatar->SetSprite(avatar->path);
    FillCard();
    UIControllerBasic::Show();
    SetLogo();
}

// Leaves the card untouched without game data. Without tables only the name is skipped, and the
// week is still written.
void UIMain::FillCard() {
    const PlayerController* player = PlayerController::Instance();
    const TableController* tables = TableController::Instance();
    if (!player || !player->gameData) return;
    if (tables) name_->SetText(tables->GetAccountText(GlobalDefine::PlayerAccountID));
    week_->SetText(WeekText(player->gameData->StroyDay, player->gameData->Language));
}

// The Chinese logo needs game data whose language is ChineseTraditional; any other language, or no
// data yet, gets the English one.
void UIMain::SetLogo() {
    const PlayerController* player = PlayerController::Instance();
    const bool chinese = player && player->gameData && player->gameData->Language == LanguageCode::ChineseTraditional;
    Logo->SetSprite(chinese ? LogoSpriteZH : LogoSpriteEN);
}

// A button is off while its screen is somewhere in the controller's stack, which keeps an open
// screen from being opened again from here. Since OnUpdate repeats the check, the button comes
// back once the screen has left the stack.
void UIMain::UpdateButtonState() {
    const UIController& ui = controller();
    NotificationButton->SetInteractable(!ui.StackContain(UITAG::NotificationList));
    SettingButton->SetInteractable(!ui.StackContain(UITAG::Setting));
    MessageButton->SetInteractable(!ui.StackContain(UITAG::MessageList));
    NewsfeedButton->SetInteractable(!ui.StackContain(UITAG::Newsfeed));
    ProfileButton->SetInteractable(!ui.StackContain(UITAG::Profile));
    PostButton->SetInteractable(!ui.StackContain(UITAG::PlayerPost));
}

// Without game data the dots keep whatever state they had.
void UIMain::UpdateReddot() {
    const PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    NotificationReddot->SetActive(player->IsNotificationUnread());
    MessageReddot->SetActive(player->IsMessageUnread());
    // the finished day shows on the feed too: the next day is opened from there
    NewsfeedReddot->SetActive(player->IsNewsfeedUnread() || player->gameData->NextDay);
    // Lit whenever PlayerPost has entries; unlike the dots above it doesn't depend on anything
    // being unread.
    PostReddot->SetActive(!player->gameData->PlayerPost.empty());
}

// UpdateTimer is never set back, so the delay applies once and from then on the work runs on each
// update. With a dt of 0.25 the fourth call reaches exactly 1.0 and still returns; the fifth
// starts the work.
void UIMain::OnUpdate(float dt) {
    UpdateTimer += dt;
    if (UpdateTimer <= kSaveAfter) return;
    UpdateButtonState();
    UpdateReddot();
    PlayerController* player = PlayerController::Instance();
    if (player && player->gameData) player->RequestSave();  // written at the frame's save point
}

void UIMain::OnClickNotification() {
    controller().ShowUI(UITAG::NotificationList);
    UpdateReddot();
}

void UIMain::OnClickSetting() {
    controller().ShowUI(UITAG::Setting);
    UpdateReddot();
}

void UIMain::OnClickMessage() {
    controller().ShowUI(UITAG::MessageList);
    UpdateReddot();
}

void UIMain::OnClickNewsfeed() {
    UIController& ui = controller();
    ui.ShowUI(UITAG::NextDayPopup);
    const PlayerController* player = PlayerController::Instance();
    // Read before the feed is shown, so the test below uses the state the player tapped on, even
    // if showing the feed changes it.
    const bool unread = player && player->IsNewsfeedUnread();
    ui.ShowUI(UITAG::Newsfeed);
    // Shown again after the feed only when the day is finished and nothing was unread at the tap.
    // With unread posts this second call is skipped.
    if (player && player->gameData && player->gameData->NextDay && !unread) ui.ShowUI(UITAG::NextDayPopup);
    UpdateReddot();
}

// Uses the UIProfile controller directly because its Show takes the account to display, which
// ShowUI with a tag alone doesn't carry. If the lookup gives null, no profile opens.
void UIMain::OnClickProfile() {
    // the player's own account
    if (auto* profile = controller().GetController<UIProfile>(UITAG::Profile)) profile->Show(GlobalDefine::PlayerAccountID);
    UpdateReddot();
}

void UIMain::OnClickPostButton() { controller().ShowUI(UITAG::PlayerPost); }

}  // namespace game
