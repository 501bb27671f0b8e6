/*
 * Translates screen tags and stacking kinds to and from text, and gives the stacking kind each tag
 * is declared with. One table indexed by the tag's number serves the tag names in both directions.
 * Lookups from text compare exactly, case included, and give nothing when no name matches, while
 * lookups from a tag have an answer even for a value outside the enumeration.
 */
#include "game/framework/UITAG.h"

#include <array>

namespace game {

namespace {
// A name's position is its tag's number: entry 3 is "Newsfeed" because UITAG::Newsfeed is 3. Too
// few names would still compile and leave empty strings at the end.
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
    // A negative tag becomes a huge unsigned number here, so the one bound check below catches it
    // too.
    const auto i = static_cast<std::size_t>(tag);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

std::optional<UITAG> UITagFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The text "None" matches entry 0 and gives UITAG::None, which differs from the empty
        // result for an unknown name.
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

UIType DeclaredUIType(UITAG tag) {
    switch (tag) {
        case UITAG::Main:
        case UITAG::Loading:
        case UITAG::Ending:
        case UITAG::None: return UIType::Normal;
        case UITAG::Message:
        case UITAG::TextPopup:
        case UITAG::Profile_Popup:
        case UITAG::PostPopup:
        case UITAG::DemoEndPopup:
        case UITAG::Newsfeed_SinglePost:
        case UITAG::ImagePopup:
        case UITAG::AchievementPopup:
        case UITAG::DebugPopup:
        case UITAG::Credits:
        case UITAG::NextDayPopup:
        case UITAG::NextDayTransition:
        case UITAG::MatchTransition:
        case UITAG::CommentPopup: return UIType::PopUp;
        case UITAG::PushNotification:
        case UITAG::Transition_VendingAndTesting:
        case UITAG::Transition_hospital:
        case UITAG::Transition_Mirrow:
        case UITAG::UITransition: return UIType::Standalone;
        case UITAG::Newsfeed:
        case UITAG::MessageList:
        case UITAG::PlayerPost:
        case UITAG::NotificationList:
        case UITAG::Setting:
        case UITAG::Profile:
        case UITAG::RecorderList: return UIType::StackedNormal;
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn about a tag without a case.
    return UIType::Normal;
}

}  // namespace game
