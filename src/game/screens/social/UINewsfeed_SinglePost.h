#pragma once
// One post full screen with its whole discussion (screen tag Newsfeed_SinglePost): the post card
// in its single-post mode, listing every comment and the player's chosen reply. The view slides
// in from the right in 20 frames, follows a horizontal drag to the right, closes on a flick or a
// drag past two fifths of the screen and rolls back otherwise. Opened from a reply button with a
// reply pending, it opens the reply popup once it has slid in. For the phone's own post 3901400 it
// asks, after sliding in, whether to open the configured web page.
//
// Parts: Header/Back (button), Header/Title (label), Scroll (scroll view with the drag receiver),
// Scroll/Content/Post (the card's parent). Template: "PostPrefab".
#include "engine/core/RectTransform.h"
#include "game/framework/UIControllerBasic.h"
#include "game/screens/common/SlidePanel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Label;
class PropertyReader;
class ScrollRect;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class DragFallbackReciever;
class PostData;
class ScreenParts;
class UINewsfeed_Post;

class UINewsfeed_SinglePost : public UIControllerBasic {
public:
    static constexpr std::int32_t kLinkPostID = 3901400;
    static constexpr std::int32_t kLinkQuestionTextID = 10060;
    static constexpr float kFlickLength = 100;

    // The card of the post shown (null before Show), and its post's id.
    const UINewsfeed_Post* card() const { return postObject; }
    std::int32_t shownPostID() const { return postID; }
    bool isRollBack() const { return slide_ && slide_->isRollBack; }
    bool isPlayingAnimation() const { return slide_ && slide_->isPlayingAnimation; }

    using UIControllerBasic::Show;
    void Show(const std::shared_ptr<PostData>& targetPost, bool isAutoOpenReply);
    void Init(const std::shared_ptr<PostData>& targetPost);
    void Close() override;
    void OnClickBack() { Close(); }
    void PlayUIAnimation(bool isShow) override;
    void OnDragMove(engine::Vec2 delta, bool isHorizontal);
    void OnDragEnd(float length);
    void ResizeLayout();
    void EndOfAnimation();
    void OnConfirmRedirect();

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

protected:
    void OnUpdate(float dt) override;

private:
    std::string PostPrefab = "NewsfeedPost";
    engine::Object* PostTransform = nullptr;
    DragFallbackReciever* dragListener = nullptr;
    engine::ui::Label* Title = nullptr;
    engine::ui::ScrollRect* MainScrollView = nullptr;
    UINewsfeed_Post* postObject = nullptr;
    engine::Vec2 OriginalAnchor;
    std::int32_t postID = 0;
    bool autoOpenReply = false;

    void AfterSlideIn();
    engine::ui::UiSystem* system_ = nullptr;
    std::optional<SlidePanel> slide_;
};

}  // namespace game
