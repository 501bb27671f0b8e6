#pragma once
// Screen tags, stacking kinds and game modes. A screen's template is the resource
// "UIComponent/" + the tag's name exactly as written here.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class UITAG : std::int32_t {
    None = 0,
    Main = 1,
    Loading = 2,
    Newsfeed = 3,
    Message = 4,
    MessageList = 5,
    PlayerPost = 6,
    TextPopup = 7,
    NextDayPopup = 8,
    NotificationList = 9,
    PushNotification = 10,
    Setting = 11,
    Profile = 12,
    NextDayTransition = 13,
    Profile_Popup = 14,
    PostPopup = 15,
    DemoEndPopup = 16,
    Ending = 17,
    Credits = 18,
    RecorderList = 19,
    Newsfeed_SinglePost = 20,
    ImagePopup = 21,
    AchievementPopup = 22,
    DebugPopup = 23,
    MatchTransition = 24,
    CommentPopup = 25,
    Transition_VendingAndTesting = 26,
    Transition_hospital = 27,
    Transition_Mirrow = 28,
    UITransition = 29,
};

inline constexpr int kUITagCount = 30;

// The tag's name exactly as written above; "None" for a value outside the list.
std::string_view UITagName(UITAG tag);
std::optional<UITAG> UITagFromName(std::string_view name);

// How a screen enters the screen stack when shown.
enum class UIType : std::int32_t { Normal = 0, PopUp = 1, Standalone = 2, StackedNormal = 3 };
std::optional<UIType> UITypeFromName(std::string_view name);
// The stacking kind each screen is made as (its template's "uiType" says the same; a test holds
// the shipped templates to it). A screen whose template cannot be made stands in with this kind.
UIType DeclaredUIType(UITAG tag);

enum class GameMode : std::int32_t { None = 0, Normal = 1, Post = 2 };

}  // namespace game
