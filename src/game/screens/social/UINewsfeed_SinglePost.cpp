/*
 * Shows one post card in a full-screen view that slides in, follows horizontal drags and closes.
 * Show stores the resting position and has Init fill the card, which is created on first use and
 * then reused. Work that must wait for the view to arrive, such as the reply popup and the link
 * question, runs from the slide's end callback. Close has the newsfeed refresh the same post. Bind
 * must come first, because it creates slide_, which the other methods use without a check.
 */
#include "game/screens/social/UINewsfeed_SinglePost.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/data/PostData.h"
#include "game/framework/UIController.h"
#include "game/widgets/DragFallbackReciever.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/UITextPopUp.h"
#include "game/screens/social/ExternalLinks.h"
#include "game/screens/social/UINewsfeed.h"
#include "game/screens/social/UINewsfeed_Post.h"
#include "game/tables/TableController.h"

namespace game {

void UINewsfeed_SinglePost::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    PostPrefab = props.String("PostPrefab", PostPrefab);
}

void UINewsfeed_SinglePost::Bind(const ScreenParts& parts) {
    slide_.emplace(gameObject(), kFlickLength);
    Title = &parts.Get<engine::ui::Label>("Header/Title");
    MainScrollView = &parts.Get<engine::ui::ScrollRect>("Scroll");
    dragListener = &parts.Get<DragFallbackReciever>("Scroll");
    PostTransform = &parts.Object("Scroll/Content/Post");
    parts.Get<engine::ui::Button>("Header/Back").onClick.AddListener([this] { OnClickBack(); });
}

void UINewsfeed_SinglePost::Show(const std::shared_ptr<PostData>& targetPost, bool isAutoOpenReply) {
    // Taken before the view is shown and can slide, so that EndOfAnimation can put it back here.
    OriginalAnchor = gameObject().rect().anchoredPosition;
    // Opened again while lower on the stack (feed, post, its author, the same post): it leaves
    // its old place and comes back on top, as the conversation does.
    controller().LeaveStackIfBelowTop(this);
    UIControllerBasic::Show();
    autoOpenReply = isAutoOpenReply;
    Init(targetPost);
    slide_->isRollBack = false;
}

void UINewsfeed_SinglePost::Init(const std::shared_ptr<PostData>& targetPost) {
    MainScrollView->StopMovement();
    // 1 is the top of the scroll range; movement is stopped first so that a leftover fling can't
    // carry the new post away from it.
    MainScrollView->SetVerticalNormalizedPosition(1);
    dragListener->OnDragEndCallback = [this](float length) { OnDragEnd(length); };
    dragListener->OnDragMoveCallback = [this](engine::Vec2 delta, bool horizontal) { OnDragMove(delta, horizontal); };
    if (!postObject && system_) {
        auto made = system_->templates().Instantiate(PostPrefab, *PostTransform);
        postObject = made ? made.object->GetComponent<UINewsfeed_Post>() : nullptr;
        if (!postObject) {
            engine::Log::Error("The single-post view's card template " + PostPrefab + " gives no UINewsfeed_Post");
            // Removes the unusable instance from under PostTransform. postObject stays null, so
            // the next Init tries again.
            if (made) made.object->Destroy();
            return;
        }
    }
    // Without a target the card and postID keep what they had.
    if (!postObject || !targetPost) return;
    // Not folded, with comments, in single-post mode.
    postObject->SetPostWithData(targetPost, false, true, true);
    postID = targetPost->ID;
    ResizeLayout();
}

void UINewsfeed_SinglePost::ResizeLayout() {
    if (postObject) engine::ui::SetSizeWithCurrentAnchors(*PostTransform, 1, postObject->height());
}

// A request made while a slide is running is dropped, not queued. isShow is captured by value
// because the callback runs after this call has returned.
void UINewsfeed_SinglePost::PlayUIAnimation(bool isShow) {
    if (slide_->isPlayingAnimation) return;
    slide_->isPlayingAnimation = true;
    StartRoutine(slide_->Slide(isShow, [this, isShow] {
        UIControllerBasic::PlayUIAnimation(isShow);
        if (isShow) AfterSlideIn();
    }));
}

// Reads autoOpenReply and postID when the slide ends, so both belong to the latest Show. Only
// kLinkPostID goes on to the link question.
void UINewsfeed_SinglePost::AfterSlideIn() {
    if (autoOpenReply && postObject) postObject->OnClickReply();
    if (postID != kLinkPostID) return;
    UIController* ui = UIController::Instance();
    const TableController* tables = TableController::Instance();
    if (!ui || !tables) return;
    if (auto* box = ui->GetController<UITextPopUp>(UITAG::TextPopup))
        box->Show(tables->GetLocaliztionText(kLinkQuestionTextID), [this] { OnConfirmRedirect(); }, nullptr, true, false, true);
}

void UINewsfeed_SinglePost::Close() {
    // Stopping the routines also cuts off a running slide, whose end callback then no longer
    // fires; the view is therefore put off screen directly.
    StopAllRoutines();
    if (slide_->isPlayingAnimation) slide_->PutOffScreen();
    if (UIController* ui = UIController::Instance()) {
        // Likes, votes or replies made here change the shared post data, so the feed's card for
        // this post has to be redrawn.
        if (auto* feed = ui->GetController<UINewsfeed>(UITAG::Newsfeed)) feed->UpdateCertainPost(postID);
    }
    UIControllerBasic::Close();
}

void UINewsfeed_SinglePost::EndOfAnimation() {
    gameObject().rect().anchoredPosition = OriginalAnchor;
    EndUIAnimation(false);
}

void UINewsfeed_SinglePost::OnConfirmRedirect() {
    engine::Engine& e = engine();
    e.platform().OpenURL(ExternalLinks::ForPost(e.resources(), kLinkPostID));
}

// Vertical movement is ignored here and left to the scroll view.
void UINewsfeed_SinglePost::OnDragMove(engine::Vec2 delta, bool isHorizontal) {
    if (!isHorizontal) return;
    MainScrollView->SetEnabled(false);
    slide_->DragMove(delta, isHorizontal);
}

void UINewsfeed_SinglePost::OnDragEnd(float length) {
    // A false result means the drag was not enough to close, and the view stays open.
    if (slide_->DragEnd(length)) Close();
}

void UINewsfeed_SinglePost::OnUpdate(float dt) {
    slide_->Step(dt);
    // Repeated each frame because the card's height can change after the fill, for example when a
    // reply is added, and the scroll range must follow it.
    ResizeLayout();
}

}  // namespace game
