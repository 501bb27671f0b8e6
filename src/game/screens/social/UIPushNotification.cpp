/*
 * Shows new notifications one at a time as a banner and turns a tap on it into the screen the
 * entry is about. OnUpdate steps the queue with the player's notifications, and when the queue
 * hands back an entry, PopNofitication fills the banner and triggers its animation. OnClick reads
 * the same queue to tell how long the banner has been up and which entry it stands for. A flick
 * off the banner ends its animation early.
 */
#include "game/screens/social/UIPushNotification.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/chat/ChatOpener.h"
#include "game/screens/chat/UIMessage.h"
#include "game/screens/social/LabelLines.h"
#include "game/screens/social/UINewsfeed_SinglePost.h"

#include <algorithm>

namespace game {

namespace {

// Takes the pointer's leaving of the banner to the screen.
class BannerExit : public engine::Component, public engine::ui::PointerExitHandler {
public:
    std::function<void(const engine::ui::PointerEventData&)> onExit;
    void OnPointerExit(engine::ui::PointerEventData& e) override {
        if (onExit) onExit(e);
    }
};

}  // namespace

void UIPushNotification::Bind(const ScreenParts& parts) {
    avatar = &parts.Get<engine::ui::Image>("Banner/Avatar");
    MessageText = &parts.Get<engine::ui::Label>("Banner/Text");
    PushAnimator = &parts.Get<engine::ui::Animator>("");
    FlickHint = &parts.Object("Banner/FlickHint");
    // Stays hidden until PopNofitication decides whether this player still needs the hint.
    FlickHint->SetActive(false);
    parts.Get<engine::ui::Button>("Banner").onClick.AddListener([this] { OnClick(); });
    parts.Object("Banner").AddComponent<BannerExit>().onExit = [this](const engine::ui::PointerEventData& e) { OnPointerExit(e); };
}

void UIPushNotification::OnUpdate(float dt) {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    // Returns before the queue is stepped, so no other banner comes up and the queue's timing
    // stands still while the day-end entry waits.
    if (DayEndWaits(player->gameData->Notifications)) return;
    // The queue gets its random delay through this callback, so the range is applied here with the
    // engine's generator.
    auto pushed = queue.Step(dt, player->gameData->Notifications, [this] {
        return engine().random().Range(NotificationQueue::kMinDelay, NotificationQueue::kMaxDelay);
    });
    if (pushed) PopNofitication(*pushed);
}

// Holds back the day-end notification while the message screen is on the stack and its chat is
// still revealing. In all other cases the answer is false and the queue runs on.
bool UIPushNotification::DayEndWaits(const std::vector<NotificationQueue::Entry>& all) const {
    UIController* ui = UIController::Instance();
    // (a conversation on the stack already exists: asking for it makes nothing)
    if (!ui || !ui->StackContain(UITAG::Message)) return false;
    const auto* chat = ui->GetController<UIMessage>(UITAG::Message);
    if (!chat || !chat->revealing()) return false;
    const auto isDayEnd = [](const NotificationQueue::Entry& e) {
        return e && e->Type == NotificationType::Battery && e->TextID == GlobalDefine::DayEndNotificationTextID;
    };
    // With entries already queued only the front one counts, as a day-end entry further back is
    // not next. With an empty queue the player's whole list is searched for a new one.
    if (!queue.NotificationMessage.empty()) return isDayEnd(queue.NotificationMessage.front().first);
    return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e && e->IsNew && isDayEnd(e); });
}

void UIPushNotification::PopNofitication(const NotificationData& entry) {
    engine::Log::Info("Push notification: " + std::string(entry.Type == NotificationType::Post ? "post " : "account ") +
                      std::to_string(entry.Type == NotificationType::Post ? entry.PostID : entry.AccountID));
    gameObject().SetAsLastSibling();
    // (the effect source's volume follows the sound setting)
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->ButtonSound) audio->PlayButtonSound(SoundEffect::PushBanner);
    PushAnimator->SetTrigger("Push");
    // A flick on an earlier banner may have left End true, so it is lowered for the new one.
    PushAnimator->SetBool("End", false);
    MessageText->SetText(GlobalDefine::GenerateNotificationText(entry));
    social::LimitLines(*MessageText, kBannerLines);
    const auto picture = GetPushNotificationAvatar(entry);
    // An entry without a picture hides the image; otherwise the previous banner's avatar would
    // stay beside the new text.
    avatar->gameObject().SetActive(picture.has_value());
    if (picture) avatar->SetSprite(picture->path);
    engine::Prefs& prefs = engine().prefs();
    // A key not stored yet reads as 0, so the first banner shows the hint and stores 1; later
    // banners read 1 and hide it.
    const bool hint = prefs.GetInt(kFlickHintKey, 0) == 0;
    FlickHint->SetActive(hint);
    if (hint) prefs.SetInt(kFlickHintKey, 1);
}

void UIPushNotification::OnPointerExit(const engine::ui::PointerEventData& e) {
    // Leaving the banner dismisses it only if the pointer's vertical movement reaches
    // kDismissFlick, so a pointer that merely drifts off leaves it up.
    if (e.delta.y < kDismissFlick) return;
    engine::Log::Info("Trigger");
    PushAnimator->SetBool("End", true);
}

void UIPushNotification::OnClick() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    // WaitForAnimation is taken as the time the banner has left, so a value close to kShowSeconds
    // means it has only just appeared, and the tap was probably meant for what lay beneath.
    if (queue.WaitForAnimation > NotificationQueue::kShowSeconds - kTapGuard) {
        engine::Log::Info("Push notification: tap in the banner's first half second ignored");
        return;
    }
    auto& all = player->gameData->Notifications;
    // The entries still queued are taken to be the last ones of the list, so the one shown sits
    // just before them: with 10 entries and 3 queued, 10 - 3 - 1 = 6. The signed types let an
    // oversized queue give a negative index, which the next check rejects.
    const long index = static_cast<long>(all.size()) - static_cast<long>(queue.NotificationMessage.size()) - 1;
    if (index < 0 || index >= static_cast<long>(all.size()) || !all[static_cast<std::size_t>(index)]) return;
    OnClickPushnotification(*all[static_cast<std::size_t>(index)]);
}

std::optional<PictureResource> UIPushNotification::GetPushNotificationAvatar(const NotificationData& nd) {
    switch (nd.Type) {
        case NotificationType::Achievement: return ImageLoader::GetAchievementByID(nd.AccountID);
        case NotificationType::Message: return ImageLoader::GetAvatarByID(nd.AccountID);
        case NotificationType::Post: {
            PlayerController* player = PlayerController::Instance();
            const auto post = player ? player->GetPostByID(nd.PostID) : nullptr;
            if (!post) {
                engine::Log::Error("pData not exist : " + std::to_string(nd.PostID));
                return std::nullopt;
            }
            return ImageLoader::GetAvatarByID(post->AccountID());
        }
        case NotificationType::Battery:
            // the phone's line at a day's end points at the feed
            if (nd.TextID == GlobalDefine::DayEndNotificationTextID) return ImageLoader::Find(kFeedIcon);
            // Other battery entries have no picture and end at the empty result below.
            break;
    }
    return std::nullopt;
}

void UIPushNotification::OnClickPushnotification(NotificationData& nd) {
    // Set before the checks, so the entry counts as read even when no screen can be opened for it.
    nd.IsRead = true;
    UIController* ui = UIController::Instance();
    PlayerController* player = PlayerController::Instance();
    if (!ui || !player || !player->gameData) return;
    switch (nd.Type) {
        case NotificationType::Achievement: ui->ShowUI(UITAG::AchievementPopup); break;
        case NotificationType::Message:
            for (const auto& room : player->gameData->MessageList) {
                // For a message, AccountID is matched against the chat room id of each room's
                // current node; rooms without a current node are passed over.
                if (room && room->CurrentNode && room->CurrentNode->ChatRoomID == nd.AccountID) OpenChatRoom(*ui, room);
            }
            break;
        case NotificationType::Post: {
            const auto post = player->GetPostByID(nd.PostID);
            // If the post cannot be found, the tap still leads somewhere: to the newsfeed instead
            // of the single-post view.
            if (!post) {
                ui->ShowUI(UITAG::Newsfeed);
                break;
            }
            if (auto* single = ui->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost)) single->Show(post, false);
            break;
        }
        // A tap on a battery entry opens nothing and only marks it read.
        case NotificationType::Battery: break;
    }
}

}  // namespace game
