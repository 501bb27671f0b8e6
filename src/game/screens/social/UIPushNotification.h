#pragma once
// The push banner (screen tag PushNotification): opened when gameplay starts and always active,
// it pushes every new notification once, one at a time, after a short random delay, with the
// banner's tone. A flick
// upward takes the banner away; a tap opens what it is about. A banner takes no tap in its first
// half second on screen (the tap was meant for what it slid over), leaves the left column free so
// the back control of the screen beneath stays in reach, and the very first banner carries a
// hint that a flick takes it away. The phone's line at a day's end waits for the conversation on
// screen to finish its reveal.
//
// Parts: Banner (its button, and the pointer exit that dismisses), Banner/Avatar, Banner/Text,
// Banner/FlickHint;
// the animator on the screen's own object has the trigger "Push" and the bool "End".
#include "engine/ui/PointerEvents.h"
#include "game/core/ImageLoader.h"
#include "game/framework/UIControllerBasic.h"
#include "game/screens/social/NotificationQueue.h"

#include <optional>

namespace engine::ui {
class Animator;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UIPushNotification : public UIControllerBasic {
public:
    static constexpr float kDismissFlick = 30;  // canvas units upward in one frame
    static constexpr int kBannerLines = 3;
    static constexpr const char* kFeedIcon = "UI/Main/Icon_Newsfeed";
    static constexpr float kTapGuard = 0.5f;  // seconds a new banner ignores taps
    // Preference set once the flick hint has been shown (once per installation).
    static constexpr const char* kFlickHintKey = "PushFlickHinted";

    static std::optional<PictureResource> GetPushNotificationAvatar(const NotificationData& nd);
    static void OnClickPushnotification(NotificationData& nd);
    void OnClick();
    void OnPointerExit(const engine::ui::PointerEventData& e);
    // Shows one entry on the banner.
    void PopNofitication(const NotificationData& entry);

    void Bind(const ScreenParts& parts);

private:
    engine::ui::Image* avatar = nullptr;
    engine::ui::Label* MessageText = nullptr;
    engine::ui::Animator* PushAnimator = nullptr;
    engine::Object* FlickHint = nullptr;
    NotificationQueue queue;  // NotificationMessage, DelayTimer, isSetDelay, WaitForAnimation
    // The phone's line at a day's end waits while a conversation is still revealing its lines,
    // so it comes after the day's last line.
    bool DayEndWaits(const std::vector<NotificationQueue::Entry>& all) const;

protected:
    void OnUpdate(float dt) override;
};

}  // namespace game
