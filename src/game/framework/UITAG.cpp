#include "game/framework/UITAG.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, kUITagCount> kNames{
    "None",          "Main",          "Loading",
    "Newsfeed",      "Message",       "MessageList",
    "PlayerPost",    "TextPopup",     "NextDayPopup",
    "NotificationList", "PushNotification", "Setting",
    "Profile",       "NextDayTransition", "Profile_Popup",
    "PostPopup",     "DemoEndPopup",  "Ending",
    "Credits",       "RecorderList",  "Newsfeed_SinglePost",
    "ImagePopup",    "AchievementPopup", "DebugPopup",
    "MatchTransition", "CommentPopup", "Transition_VendingAndTesting",
    "Transition_hospital", "Transition_Mirrow", "UITransition"};
}  // namespace

std::string_view UITagName(UITAG tag) {
    const auto i = static_cast<std::size_t>(tag);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

std::optional<UITAG> UITagFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<UITAG>(i);
    }
    return std::nullopt;
}

std::optional<UIType> UITypeFromName(std::string_view name) {
    if (name == "Normal") return UIType::Normal;
    if (name == "PopUp") return UIType::PopUp;
    if (name == "Standalone") return UIType::Standalone;
    if (name == "StackedNormal") return UIType::StackedNormal;
    return std::nullopt;
}

}  // namespace game
