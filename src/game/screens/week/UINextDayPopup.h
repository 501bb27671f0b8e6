#pragma once
// The next-day popup (screen tag NextDayPopup): offers to move on once the story day is over, and
// by the story day opens the week's transition: a scene on days 4, 5 and 6, the ending on day 19,
// otherwise the dating app in a dating-app week and the weekly planning in any other. From day 20
// on the button only closes the popup.
//
// The popup belongs to the open newsfeed. The home screen's newsfeed button asks for it before and
// after opening the feed; only a request with the feed on top of the stack and the day over brings
// it up, as a popup over the feed, so the feed stays open beneath it and the first request (or any
// request while the day goes on) leaves it hidden.
//
// A missing story for the next week stops the move with a message naming the file, so the player
// never lands in an empty week and loses nothing.
//
// Parts: Card/Buttons/Next, Card/Buttons/Later; the animator on the root with the trigger "Show".
#include "game/framework/UIControllerBasic.h"

#include <cstdint>

namespace engine::ui {
class Animator;
}

namespace game {

class ScreenParts;

class UINextDayPopup : public UIControllerBasic {
public:
    static constexpr std::int32_t kLastDay = 20;  // from this day on there is nothing to move on to
    static constexpr std::int32_t kMissingStoryText = 10070;  // "... the next week's story is missing ({0}) ..."

    // The screen the next-day button opens on story day `day`; None: it only closes the popup.
    static UITAG NextScreenFor(std::int32_t day, bool isDatingApp);
    // Whether a request to show the popup brings it up now.
    static bool IsOffered();

    using UIControllerBasic::Show;
    void Show() override;
    void OnClickNextDay();
    void OnClickLater();

    void Bind(const ScreenParts& parts);

private:
    engine::ui::Animator* animator_ = nullptr;
    // Whether week `week`'s story is there; when it is not, says so in the log and in a message
    // box naming the file, and the player stays in the day that is over.
    bool NextStoryExists(std::int32_t week);
};

}  // namespace game
