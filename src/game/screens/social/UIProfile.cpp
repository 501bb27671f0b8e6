/*
 * Fills an account page from the account table and the player's posts, and runs the slide and
 * swipe when the screen is a popup. Show does the whole fill in one pass: header texts, post
 * cards, follower avatars, then the layout, which depends on everything before it. The cards are
 * destroyed and made anew on each Show, and componentList keeps pointers to the current ones for
 * UpdateCertainPost. Popup movement goes through slide_, which Bind creates, so Bind must come
 * before showing, closing or updating.
 */
#include "game/screens/social/UIProfile.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/UIController.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/widgets/DragFallbackReciever.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/UINewsfeed_Post.h"
#include "game/tables/TableController.h"

#include <algorithm>

namespace game {

void UIProfile::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    NewsfeedPost = props.String("NewsfeedPost", NewsfeedPost);
}

void UIProfile::Bind(const ScreenParts& parts) {
    slide_.emplace(gameObject(), kFlickLength);
    Scrollview = &parts.Get<engine::ui::ScrollRect>("Scroll");
    DragReciever = &parts.Get<DragFallbackReciever>("Scroll");
    BackgroundReciever = parts.Find<DragFallbackReciever>("Background");
    content_ = &parts.Object("Scroll/Content");
    AccountInfo = &parts.Object("Scroll/Content/AccountInfo");
    Avatar = &parts.Get<engine::ui::Image>("Scroll/Content/AccountInfo/Avatar");
    Name = &parts.Get<engine::ui::Label>("Scroll/Content/AccountInfo/Name");
    Account = &parts.Get<engine::ui::Label>("Scroll/Content/AccountInfo/Account");
    Profile = &parts.Get<engine::ui::Label>("Scroll/Content/AccountInfo/Profile");
    FansCount = &parts.Get<engine::ui::Label>("Scroll/Content/AccountInfo/Stats/Fans/Count");
    PostCount = parts.Find<engine::ui::Label>("Scroll/Content/AccountInfo/Stats/Posts/Count");
    engine::Object& fans = parts.Object("Scroll/Content/AccountInfo/Fans");
    fansRow_ = &fans;
    followedBy_ = parts.root().Find("Scroll/Content/AccountInfo/FollowedBy");
    // Each child that has an Image becomes a follower slot, in child order, so the template
    // decides how many avatars can appear.
    for (std::size_t i = 0; i < fans.childCount(); ++i) {
        if (auto* image = fans.child(i)->GetComponent<engine::ui::Image>()) FansAvatar.push_back(image);
    }
    if (engine::Object* lock = parts.root().Find("Scroll/Content/LockLayout")) LockLayout = lock;
    if (auto* back = parts.Find<engine::ui::Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
}

void UIProfile::Show(std::int32_t accountID) {
    // Opened again while lower on the stack: it leaves its old place and comes back on top.
    controller().LeaveStackIfBelowTop(this);
    UIControllerBasic::Show();
    CurrentAccountID = accountID;
    const TableController* tables = TableController::Instance();
    PlayerController* player = PlayerController::Instance();
    const AccountTableData* row = tables ? tables->_AccountTable.Find(accountID) : nullptr;
    if (!row) {
        engine::Log::Error("No such account : " + std::to_string(accountID) + " (profile)");
        return;
    }
    Name->SetText(tables->GetAccountText(accountID));
    if (auto picture = ImageLoader::GetAvatarByID(accountID)) Avatar->SetSprite(picture->path);
    Profile->SetText(tables->GetLocaliztionText(row->ProfileTID));
    FansCount->SetText(std::to_string(row->FollowerCount));
    Account->SetText(row->AccountName);

    for (std::size_t i = 0; i < content_->childCount(); ++i) {
        engine::Object* child = content_->child(i);
        // Only the cards are removed, because the account header and the lock share this parent
        // with them.
        if (child->GetComponent<UINewsfeed_Post>()) {
            child->SetActive(false);
            child->Destroy();
        }
    }
    // The pointers refer to the cards just destroyed, so the list is emptied before anything can
    // walk it again.
    componentList.clear();

    const auto posts = player ? player->GetPostsByAccountID(accountID) : std::vector<std::shared_ptr<PostData>>{};
    const bool locked = row->AccountType == AccountType::Group || row->AccountType == AccountType::Random;
    if (LockLayout) LockLayout->SetActive(locked);
    if (!locked && system_) {
        // The count decides for all the cards together: with 3 posts none is folded, with 4 every
        // one is.
        const bool isFold = posts.size() > kFoldAbove;
        const float width = engine::ui::RectSize(*AccountInfo).x;
        for (const auto& post : posts) {
            auto made = system_->templates().Instantiate(NewsfeedPost, *content_);
            auto* card = made ? made.object->GetComponent<UINewsfeed_Post>() : nullptr;
            if (!card) {
                engine::Log::Error("The profile's card template " + NewsfeedPost + " gives no UINewsfeed_Post");
                if (made) made.object->Destroy();
                break;
            }
            card->SetPostWithData(post, isFold, false, false);
            engine::ui::SetSizeWithCurrentAnchors(card->gameObject(), 0, width);
            componentList.push_back(card);
        }
    }
    // Counts the posts, not the cards, so a locked account still shows its number.
    if (PostCount) PostCount->SetText(std::to_string(posts.size()));
    // Only the popup gets the drag callbacks; the plain profile screen does not react to a swipe.
    if (IsPopUp()) {
        for (DragFallbackReciever* r : {DragReciever, BackgroundReciever}) {
            if (!r) continue;
            r->OnDragEndCallback = [this](float length) { OnDragEnd(length); };
            r->OnDragMoveCallback = [this](engine::Vec2 delta, bool horizontal) { OnDragMove(delta, horizontal); };
        }
    }
    slide_->isRollBack = false;
    if (followedBy_) followedBy_->SetActive(!row->FollowerAccount.empty());
    for (std::size_t i = 0; i < FansAvatar.size(); ++i) {
        // With 2 followers and 5 slots, slots 0 and 1 are shown and 2 to 4 hidden. Followers
        // beyond the last slot are not shown.
        const bool has = i < row->FollowerAccount.size();
        FansAvatar[i]->gameObject().SetActive(has);
        if (!has) continue;
        if (auto picture = ImageLoader::GetAvatarByID(row->FollowerAccount[i])) FansAvatar[i]->SetSprite(picture->path);
    }
    // LayOutHeader reads the profile text's preferred height, so the new text must be in the mesh
    // before it runs.
    Name->ForceMeshUpdate();
    Profile->ForceMeshUpdate();
    LayOutHeader();
    // Runs once the header and the cards have their sizes; the scroll position is set after it, so
    // that it applies to the new content height.
    engine::ui::ForceLayout(*content_);
    Scrollview->StopMovement();
    Scrollview->SetVerticalNormalizedPosition(1);
}

void UIProfile::LayOutHeader() {
    // the followers' row sits below the profile text, however many lines it takes
    const float textHeight = Profile->preferredHeight();
    engine::Object& text = Profile->gameObject();
    engine::ui::SetSizeWithCurrentAnchors(text, 1, textHeight);
    // Positions fall as they go down the screen. With the text at y -200 and 100 high, and a gap
    // of 32, the rows start at -332; a row 80 high ends at -412, and the header becomes 412 + 32 =
    // 444 high.
    const float below = text.rect().anchoredPosition.y - textHeight - kHeaderGap;
    float bottom = below;
    for (engine::Object* row : {followedBy_, fansRow_}) {
        if (!row) continue;
        row->rect().anchoredPosition.y = below;
        // Both rows start at the same height, so the taller one, with the lower bottom edge, sets
        // the header's size. Without either row the bottom stays at the start position.
        bottom = std::min(bottom, below - engine::ui::RectSize(*row).y);
    }
    engine::ui::SetSizeWithCurrentAnchors(*AccountInfo, 1, -bottom + kHeaderGap);
}

void UIProfile::UpdateCertainPost(std::int32_t id) {
    PlayerController* player = PlayerController::Instance();
    const auto post = player ? player->GetPostByID(id) : nullptr;
    // An id the player's data does not know changes nothing, and neither does a post with no card
    // here.
    if (!post) return;
    for (UINewsfeed_Post* card : componentList) {
        if (card->postData() && card->postData()->ID == id) card->SetPostWithData(post, true, false, false);
    }
}

void UIProfile::PlayUIAnimation(bool isShow) {
    if (!IsPopUp()) {
        UIControllerBasic::PlayUIAnimation(isShow);
        return;
    }
    // A request made while a slide is running is dropped, not queued.
    if (slide_->isPlayingAnimation) return;
    slide_->isPlayingAnimation = true;
    // The base class's animation step is handed to the slide as a callback instead of being run
    // directly as on the plain screen.
    StartRoutine(slide_->Slide(isShow, [this, isShow] { UIControllerBasic::PlayUIAnimation(isShow); }));
}

void UIProfile::Close() {
    StopAllRoutines();
    // Stopping the routines also cuts off a slide that is under way, so the panel is put off
    // screen directly instead of being left halfway.
    if (slide_->isPlayingAnimation) slide_->PutOffScreen();
    UIControllerBasic::Close();
}

void UIProfile::OnDragMove(engine::Vec2 delta, bool isHorizontal) {
    if (!isHorizontal) return;
    Scrollview->SetEnabled(false);
    slide_->DragMove(delta, isHorizontal);
}

void UIProfile::OnDragEnd(float length) {
    // The slide panel judges the swipe from its length; only a true result closes the screen.
    if (slide_->DragEnd(length)) Close();
}

void UIProfile::OnUpdate(float dt) { slide_->Step(dt); }

}  // namespace game
