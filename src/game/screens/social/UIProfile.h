#pragma once
// An account of the social network: avatar, name, handle, profile text, followers with a row of
// their avatars, the number of posts and, for Main and Verified accounts, the posts as cards
// (Group and Random accounts show the lock instead). One class, two screens: Profile (the
// player's own, from the home screen) and Profile_Popup (any author, from a post, a comment or a
// chat), which slides in from the right and is swiped away like the single-post view.
//
// Parts: Scroll (scroll view with a drag receiver), Scroll/Content (the header and the cards),
// Scroll/Content/AccountInfo with Avatar, Name, Account, Profile, FansCount, Fans (the follower
// avatar slots, images); optional PostCount, Scroll/Content/LockLayout, Background (a drag
// receiver) and Header/Back. Template: "NewsfeedPost" (the card template).
#include "game/framework/UIControllerBasic.h"
#include "game/screens/common/SlidePanel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class ScrollRect;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class DragFallbackReciever;
class ScreenParts;
class UINewsfeed_Post;

class UIProfile : public UIControllerBasic {
public:
    static constexpr float kFlickLength = 150;
    static constexpr std::size_t kFoldAbove = 3;
    static constexpr float kHeaderGap = 32;  // between the profile text, the followers and the cards

    // The post cards shown, top to bottom.
    const std::vector<UINewsfeed_Post*>& cards() const { return componentList; }
    bool isRollBack() const { return slide_ && slide_->isRollBack; }
    bool isPlayingAnimation() const { return slide_ && slide_->isPlayingAnimation; }

    using UIControllerBasic::Show;
    void Show(std::int32_t accountID);
    void UpdateCertainPost(std::int32_t id);
    void Close() override;
    void PlayUIAnimation(bool isShow) override;
    void OnDragMove(engine::Vec2 delta, bool isHorizontal);
    void OnDragEnd(float length);

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

protected:
    void OnUpdate(float dt) override;

private:
    std::string NewsfeedPost = "NewsfeedPost";
    engine::ui::Image* Avatar = nullptr;
    engine::ui::Label* Name = nullptr;
    engine::ui::Label* Profile = nullptr;
    engine::ui::Label* Account = nullptr;
    engine::ui::Label* PostCount = nullptr;   // optional
    engine::ui::Label* FansCount = nullptr;
    engine::ui::ScrollRect* Scrollview = nullptr;
    engine::Object* LockLayout = nullptr;     // optional
    std::vector<engine::ui::Image*> FansAvatar;
    engine::Object* AccountInfo = nullptr;
    std::int32_t CurrentAccountID = 0;
    DragFallbackReciever* DragReciever = nullptr;
    DragFallbackReciever* BackgroundReciever = nullptr;  // optional
    std::vector<UINewsfeed_Post*> componentList;

    bool IsPopUp() const { return uiType == UIType::PopUp; }
    void LayOutHeader();
    engine::Object* followedBy_ = nullptr;  // optional
    engine::Object* fansRow_ = nullptr;
    engine::ui::UiSystem* system_ = nullptr;
    engine::Object* content_ = nullptr;
    std::optional<SlidePanel> slide_;
};

}  // namespace game
