/*
 * Draws one post as a card and turns taps on it into changes of the shared PostData.
 * SetPostWithData fills the parts in turn and ends with AdjustHeight, which stacks whatever is
 * visible and sizes the card. Handlers write likes, emojis, replies and votes to PostData first
 * and then refresh the parts concerned, so the state outlasts the card when it is refilled with
 * another post. The like button has two paths: a short tap toggles the like, while a hold tracked
 * by press opens the emoji panel and picks on release. Bind must run before a fill, since the part
 * pointers are used unchecked.
 */
#include "game/screens/social/UINewsfeed_Post.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/EmojiPanel.h"
#include "game/screens/social/NewsfeedPostVoteOption.h"
#include "game/screens/social/PressRelay.h"
#include "game/screens/common/MentionText.h"
#include "game/screens/social/SocialText.h"
#include "game/screens/social/UICommentPopup.h"
#include "game/screens/social/UINewsfeed.h"
#include "game/screens/social/UINewsfeed_Post_Comment.h"
#include "game/screens/social/UINewsfeed_SinglePost.h"
#include "game/screens/social/UIProfile.h"
#include "game/tables/PostContextTableData.h"
#include "game/tables/TableController.h"

#include <cmath>

namespace game {

namespace {

// Gaps of the card's column, canvas units.
constexpr float kGap = 28;
// The comments start this far below the top of the reply row, whatever that row's own height is.
constexpr float kReplyRowHeight = 100;
constexpr float kBottomPadding = 20;

// These helpers work on anchored positions where y falls towards the bottom, so a part further
// down the card has a more negative y.
void SetY(engine::Object& o, float y) { o.rect().anchoredPosition.y = y; }
float Y(const engine::Object& o) { return o.rect().anchoredPosition.y; }
float Height(const engine::Object& o) { return engine::ui::RectSize(o).y; }

UIController* Screens() { return UIController::Instance(); }

}  // namespace

void UINewsfeed_Post::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    CommentPrefab = props.String("CommentPrefab", CommentPrefab);
    ColoredLikeImage = props.String("ColoredLikeImage", ColoredLikeImage);
    BorderLikeImage = props.String("BorderLikeImage", BorderLikeImage);
    press.LongPressthreshold = props.Number("LongPressthreshold", press.LongPressthreshold);
}

void UINewsfeed_Post::Bind(const ScreenParts& parts) {
    Background = &parts.Object("Background");
    basicInfo = &parts.Object("BasicInfo");
    avatar = &parts.Get<engine::ui::Image>("BasicInfo/Avatar");
    postAcount = &parts.Get<engine::ui::Label>("BasicInfo/Name");
    posttime = &parts.Get<engine::ui::Label>("BasicInfo/Time");
    Content = &parts.Get<engine::ui::Label>("Content");
    postImage = &parts.Get<engine::ui::Image>("PostImage");
    LikeHeart = &parts.Get<engine::ui::Animator>("PostImage/LikeHeart");
    VotePanel = &parts.Object("VotePanel");
    // Options are collected in child order, and that order matters: UpdateVoteOption and
    // OnclickVoteOption pair option i with entry i of the post's VoteData.
    for (std::size_t i = 0; i < VotePanel->childCount(); ++i) {
        if (auto* option = VotePanel->child(i)->GetComponent<NewsfeedPostVoteOption>()) VoteComponent.push_back(option);
    }
    Reply = &parts.Object("Reply");
    LikeImage = &parts.Get<engine::ui::Image>("Reply/Like");
    LikeCount = &parts.Get<engine::ui::Label>("Reply/LikeCount");
    CommentCount = &parts.Get<engine::ui::Label>("Reply/CommentCount");
    ReplyReddot = &parts.Object("Reply/ReplyButton/Reddot");
    ReplyButton = &parts.Object("Reply/ReplyButton");
    EmojiSelectPanel = &parts.Object("EmojiSelectPanel");
    CommentRect = &parts.Object("CommentRect");

    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClickPost(); });
    parts.Get<engine::ui::Button>("BasicInfo/Avatar").onClick.AddListener([this] { OnClickAccount(); });
    parts.Get<engine::ui::Button>("BasicInfo/Name").onClick.AddListener([this] { OnClickAccount(); });
    parts.Get<engine::ui::Button>("PostImage").onClick.AddListener([this] { OnClickImage(); });
    parts.Get<engine::ui::Button>("Reply/ReplyButton").onClick.AddListener([this] { OnClickReply(); });
    parts.Get<engine::ui::Button>("Reply/Like").onClick.AddListener([this] {
        // a hold that opened the emoji panel is no tap
        if (!press.openedDuringPress()) OnClickLike();
    });
    auto& relay = parts.Get<PressRelay>("Reply/Like");
    relay.onDown = [this] { OnPointerDown(); };
    relay.onUp = [this] { OnPointerUp(); };
    // a finger held on the button is choosing an emoji, not scrolling
    relay.holdDrag = [this] { return press.isLongPress || EmojiSelectPanel->activeSelf(); };
    // The panel's three events feed the same press state as the button: entering and leaving an
    // emoji track the finger during a hold, and a click on an emoji chooses it directly.
    WireEmojiPanel(*EmojiSelectPanel, [this](engine::Object& e) { OnEnterEmoji(e); }, [this] { OnExitEmoji(); },
                   [this](const std::string& name) { OnClickEmoji(name); });
}

std::int32_t UINewsfeed_Post::postID() const { return PostDataCache ? PostDataCache->ID : 0; }

float UINewsfeed_Post::height() const { return Height(gameObject()); }

bool UINewsfeed_Post::Liked() const { return PostDataCache && PostDataCache->IsLike; }

void UINewsfeed_Post::Refill(const std::shared_ptr<PostData>& data, const FillState& state) {
    EnableClick = state.enableClick;
    // The timer belongs to the previous post. Left running on a recycled card, it would make the
    // first tap on the new post's picture count as the second tap of a double tap and like it.
    DoubleClickTimer = 0;
    SetPostWithData(data, state.isFold, state.showComment, state.fromSinglePost);
}

void UINewsfeed_Post::SetPostWithData(const std::shared_ptr<PostData>& data, bool isFold, bool showComment, bool isFromSinglePost) {
    PostDataCache = data;
    lastFold_ = isFold;
    lastShowComment_ = showComment;
    const TableController* tables = TableController::Instance();
    // Returning here leaves the old texts and pictures on the card, but PostDataCache has already
    // changed. With null data the click handlers therefore do nothing.
    if (!data || !tables) return;
    const PostContextTableData* main = data->PostContextTableDataCache();
    if (!main) {
        engine::Log::Error("Empty NewsfeedData, ID:" + std::to_string(data->ID));
        return;
    }
    const std::int32_t author = data->AccountID();
    if (auto picture = ImageLoader::GetAvatarByID(author)) avatar->SetSprite(picture->path);
    postAcount->SetText(tables->GetAccountText(author));
    posttime->SetText(social::ShortDate(data->Time(), tables->PlayerLanguage()));

    Content->SetText(MentionText(*tables, main->PostContentTID, main->TagName));
    // The line count below depends on the new text being laid out, so the mesh is rebuilt at once.
    Content->ForceMeshUpdate();
    EnableClick = false;
    // Folding needs three things: the caller asks for it, the player has not unfolded this post
    // before, and the text has more than kFoldAbove lines. EnableClick then marks that a tap
    // unfolds the text.
    lastFolded_ = isFold && !data->Unfolded && Content->lineCount() > kFoldAbove;
    if (lastFolded_) {
        EnableClick = true;
        ReplaceByReadMore();
    }

    const std::string& imageName = data->ImageName();
    if (imageName.empty()) {
        postImage->gameObject().SetActive(false);
    } else {
        auto picture = ImageLoader::LoadPostImage(imageName);
        if (picture) postImage->SetSprite(picture->path);
        // A named picture that fails to load is hidden like a missing one, so AdjustHeight leaves
        // no empty space for it.
        postImage->gameObject().SetActive(picture.has_value());
    }

    ShowComments(showComment);

    replyList = data->GetPlayerReplyOption();
    const auto comments = data->GetCommentDataList();
    const int n = static_cast<int>(comments.size());
    const int r = static_cast<int>(replyList.size());
    int count = n;
    // The comment list also holds the reply options, which are not yet comments. With 6 rows of
    // which 3 are options, the card counts 3 before an answer and 4 after it, as the chosen option
    // then joins the rest.
    if (r > 0) count = data->PlayerReplyID > 0 ? n - r + 1 : n - r;
    // The dot shows while an answer is still open. OnClickReply reads its active state back to
    // decide whether to offer the options, so it is more than decoration.
    ReplyReddot->SetActive(r > 0 && data->PlayerReplyID <= 0);
    // a post the player cannot answer shows no "Reply" (it would only open the post)
    ReplyButton->SetActive(r > 0);
    CommentCount->SetText(std::to_string(count));
    CommentCount->gameObject().SetActive(count > 0);

    UpdateVoteOption();
    EmojiSelectPanel->SetActive(false);
    SetLikeCount();
    SetEmojiButton();
    // This comes after the text, picture, comments and poll are set, because it reads their sizes
    // and which of them are active.
    AdjustHeight();
    isFoldToSinglePost = isFold ? false : EnableClick;
    fromSinglePost = isFromSinglePost;
}

void UINewsfeed_Post::ReplaceByReadMore() {
    const TableController* tables = TableController::Instance();
    const std::string readMore = tables ? tables->GetLocaliztionText(social::kReadMoreTextId) : std::string();
    // The cut position comes from the laid-out text, so the mesh must be current when this runs;
    // SetPostWithData sees to that. FoldedText receives the index of the first character of line
    // kFoldTo, and the mesh is then rebuilt for the shorter text.
    Content->SetText(social::FoldedText(Content->text(), Content->LineFirstCharacterIndex(kFoldTo), readMore));
    Content->ForceMeshUpdate();
}

void UINewsfeed_Post::ShowComments(bool showComment) {
    // Old lines are removed even if no new ones can be made, and clearing the list keeps
    // AdjustHeight from touching destroyed lines.
    for (UINewsfeed_Post_Comment* line : CommentList) {
        line->gameObject().SetActive(false);
        line->gameObject().Destroy();
    }
    CommentList.clear();
    if (!system_) return;
    const PostData& post = *PostDataCache;
    for (const PostContextTableData* row : post.GetCommentDataList()) {
        bool shown;
        // Rows by others appear when the caller wants the comments or the row itself is marked
        // IsShow. Rows on the player's account are possible replies, so they must also match the
        // chosen reply: with PlayerReplyID 7, row 7 may appear while rows 6 and 8 stay out.
        if (row->AccountID != GlobalDefine::PlayerAccountID) {
            shown = showComment || row->IsShow;
        } else {
            shown = post.PlayerReplyID > 0 && post.PlayerReplyID == row->Id && (showComment || row->IsShow);
        }
        if (!shown) continue;
        auto made = system_->templates().Instantiate(CommentPrefab, *CommentRect);
        if (!made) continue;
        auto* line = made.object->GetComponent<UINewsfeed_Post_Comment>();
        // A line without the component is dropped here, since CommentList must hold usable
        // pointers for the stacking in AdjustHeight.
        if (!line) {
            engine::Log::Error("The template " + CommentPrefab + " carries no UINewsfeed_Post_Comment");
            made.object->Destroy();
            continue;
        }
        // The line gets its like and emoji from the post and sends changes back through the two
        // callbacks. Lines are destroyed on each refill, so the post has to be what remembers
        // them.
        line->SetPostWithData(*row, post.GetCommentLikeState(row->Id), post.GetCommentEmoji(row->Id),
                              [this](std::int32_t id) { SetCommentLike(id); },
                              [this](std::int32_t id, const std::string& name) { SetCommentEmojiFileName(id, name); });
        CommentList.push_back(line);
    }
}

void UINewsfeed_Post::SetLikeCount() {
    // The player's own like is added on top of the stored number: 41 shows as 42 once liked. A
    // total of zero shows as an empty label.
    const std::int32_t count = PostDataCache->Like() + (PostDataCache->IsLike ? 1 : 0);
    LikeCount->SetText(count == 0 ? std::string() : std::to_string(count));
}

void UINewsfeed_Post::SetEmojiButton() {
    const std::string emoji = PostDataCache->EmojiFileName.value_or("");
    // The order of the cases matters: an emoji may still be stored after the like is taken back,
    // and the outline must win then. If a chosen emoji's picture cannot be loaded, the button
    // keeps the sprite it had.
    if (!PostDataCache->IsLike) {
        LikeImage->SetSprite(BorderLikeImage);
    } else if (emoji.empty() || emoji == "Default") {
        LikeImage->SetSprite(ColoredLikeImage);
    } else if (auto picture = ImageLoader::LoadEmojiImage(emoji)) {
        LikeImage->SetSprite(picture->path);
    }
}

void UINewsfeed_Post::UpdateVoteOption() {
    const TableController* tables = TableController::Instance();
    const PostContextTableData* main = PostDataCache->PostContextTableDataCache();
    const std::size_t options = main ? main->VoteData.size() : 0;
    for (std::size_t i = 0; i < VoteComponent.size(); ++i) {
        // Slots beyond the post's options are closed, as are all slots when the post has no table
        // row. This also clears a poll left by the previous post on a reused card.
        if (i < options && tables) {
            const PostVoteData& v = main->VoteData[i];
            VoteComponent[i]->Init(v.OptionID, tables->GetLocaliztionText(v.OptionTID), PostDataCache->VoteID > 0, v.Result,
                                   PostDataCache->VoteID == v.OptionID, [this](std::int32_t id) { OnclickVoteOption(id); });
        } else {
            VoteComponent[i]->Close();
        }
    }
}

void UINewsfeed_Post::AdjustHeight() {
    // The column from the top: header, text, picture, poll, the reply row, the comments.
    const float contentY = Y(*basicInfo) - Height(*basicInfo) - kGap;
    SetY(Content->gameObject(), contentY);
    const float textHeight = Content->preferredHeight();
    engine::ui::SetSizeWithCurrentAnchors(Content->gameObject(), 1, textHeight);
    float anchorY = contentY, anchorHeight = textHeight;
    if (postImage->gameObject().activeSelf()) {
        SetY(postImage->gameObject(), contentY - textHeight - kGap);
        anchorY = Y(postImage->gameObject());
        anchorHeight = Height(postImage->gameObject());
    }
    SetY(*VotePanel, anchorY - anchorHeight - kGap);
    // The panel's height depends on which options are active, so its layout is forced before that
    // height is read below.
    engine::ui::ForceLayout(*VotePanel);
    bool anyOption = false;
    for (auto* option : VoteComponent) anyOption = anyOption || option->gameObject().activeSelf();
    const float voteHeight = anyOption ? Height(*VotePanel) : 0;
    SetY(*Reply, Y(*VotePanel) - voteHeight - (anyOption ? kGap : 0));
    // The emoji panel floats over the card with its bottom 10 units above the reply row when y
    // marks its top edge, and it takes no part in the stacking.
    SetY(*EmojiSelectPanel, Y(*Reply) + Height(*EmojiSelectPanel) + 10);

    float stacked = 0;
    for (UINewsfeed_Post_Comment* line : CommentList) {
        SetY(line->gameObject(), -stacked);
        stacked += line->GroupHeight();
    }
    SetY(*CommentRect, Y(*Reply) - kReplyRowHeight);
    engine::ui::SetSizeWithCurrentAnchors(*CommentRect, 1, stacked);
    // The comment area's distance from the top plus its content and the bottom padding gives the
    // card's height. An area at -476 with 150 of comments makes 476 + 150 + 20 = 646, used for
    // both the background and the card, so the list sees the full size.
    const float background = std::fabs(Y(*CommentRect)) + stacked + kBottomPadding;
    engine::ui::SetSizeWithCurrentAnchors(*Background, 1, background);
    engine::ui::SetSizeWithCurrentAnchors(gameObject(), 1, background);
}

void UINewsfeed_Post::OnClickPost() {
    if (!PostDataCache) return;
    // A tap on a folded text unfolds it in place and goes no further. Otherwise the tap opens the
    // single-post screen, except on a card already shown there, where it does nothing.
    if (EnableClick && !isFoldToSinglePost) {
        // unfolded for good: coming back from the post (or a refresh of the list) keeps it open
        PostDataCache->Unfolded = true;
        SetPostWithData(PostDataCache, false, false, false);
        return;
    }
    if (!EnableClick && fromSinglePost) return;
    if (UIController* ui = Screens()) {
        if (auto* single = ui->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost)) single->Show(PostDataCache, false);
    }
}

void UINewsfeed_Post::OnClickAccount() {
    if (!PostDataCache) return;
    if (UIController* ui = Screens()) {
        if (auto* profile = ui->GetController<UIProfile>(UITAG::Profile_Popup)) profile->Show(PostDataCache->AccountID());
    }
}

void UINewsfeed_Post::FireFirstLike() {
    // Callers run this before they change IsLike, as a post already liked returns here. FirstLike
    // stays set, so taking the like back and giving it again does not fire the triggers twice.
    if (PostDataCache->IsLike || PostDataCache->FirstLike) return;
    PostDataCache->FirstLike = true;
    if (PlayerController* player = PlayerController::Instance()) {
        const std::int32_t id = PostDataCache->ID;
        player->InvokeTrigger(TriggerType::LIKE, id);
        player->CheckIneractTrigger(SideFlow::Like, id);
    }
}

void UINewsfeed_Post::OnClickImage() {
    if (!PostDataCache) return;
    // The first tap just starts the timer, and a second one before it runs out likes the post.
    // Unlike the like button this sets the like and does not toggle it, so further quick taps
    // cannot take it back.
    if (DoubleClickTimer > 0) {
        FireFirstLike();
        PostDataCache->IsLike = true;
        LikeImage->SetSprite(ColoredLikeImage);
        LikeHeart->SetTrigger("Show");
        SetLikeCount();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound(SoundEffect::ButtonClick);
        return;
    }
    DoubleClickTimer = kDoubleTapSeconds;
}

void UINewsfeed_Post::OnClickLike() {
    // While the emoji panel is open a tap on the button is ignored, which is why OnClickEmoji
    // closes the panel before calling this.
    if (!PostDataCache || EmojiSelectPanel->activeSelf()) return;
    if (auto* a = LikeImage->GetComponent<engine::ui::Animator>()) a->SetTrigger("Click");
    FireFirstLike();
    // The toggle follows FireFirstLike, which needs the old value, and precedes the sprite and
    // count, which show the new one.
    PostDataCache->IsLike = !PostDataCache->IsLike;
    SetEmojiButton();
    SetLikeCount();
    if (PostDataCache->IsLike) {
        engine::Analytics::Log("PostEmoji", {{"Select", social::ReactionWord(PostDataCache->EmojiFileName.value_or(""),
                                                                              social::ReactionSource::LikeButton)},
                                             {"Post", std::to_string(PostDataCache->ID)}});
    }
}

void UINewsfeed_Post::OnClickEmoji(const std::string& filename) {
    if (!PostDataCache) return;
    PostDataCache->SetEmojiImage(filename);
    // The panel must be closed before OnClickLike, which returns early while it is open. The emoji
    // is stored first because SetEmojiButton reads it from the post.
    SwitchEmojiSelectPanel(false);
    // On a post already liked, a new emoji just swaps the button's picture. Toggling here would
    // remove the like instead.
    if (PostDataCache->IsLike) {
        SetEmojiButton();
    } else {
        OnClickLike();
    }
    engine::Analytics::Log("PostEmoji", {{"Select", social::ReactionWord(filename, social::ReactionSource::EmojiChoice)},
                                         {"Post", std::to_string(PostDataCache->ID)}});
}

void UINewsfeed_Post::OnPointerDown() { press.PointerDown(); }

void UINewsfeed_Post::OnPointerUp() {
    SwitchEmojiSelectPanel(false);
    // The press state reports the emoji chosen by the hold, and an empty name means there was
    // none. The panel closes in either case, so a hold released beside the emojis leaves the post
    // unchanged.
    const std::string chosen = press.PointerUp();
    if (chosen.empty() || !PostDataCache) return;
    PostDataCache->SetEmojiImage(chosen);
    OnClickEmoji(chosen);
}

void UINewsfeed_Post::OnEnterEmoji(engine::Object& emoji) { press.Enter(emoji); }

void UINewsfeed_Post::OnExitEmoji() { press.Exit(); }

void UINewsfeed_Post::SwitchEmojiSelectPanel(bool isShow) { EmojiSelectPanel->SetActive(isShow); }

void UINewsfeed_Post::SetCommentLike(std::int32_t id) {
    if (PostDataCache) PostDataCache->SetCommentLike(id);
}

void UINewsfeed_Post::SetCommentEmojiFileName(std::int32_t commentID, const std::string& name) {
    if (PostDataCache) PostDataCache->SetCommentEmoji(commentID, name);
}

void UINewsfeed_Post::OnClickReply() {
    if (!PostDataCache) return;
    UIController* ui = Screens();
    if (!ui) return;
    // The options popup opens directly only on a single-post card that still awaits an answer.
    // From other cards, or once answered, the tap leads to the single-post screen, which is told
    // whether a reply is still open.
    if (ReplyReddot->activeSelf() && fromSinglePost) {
        if (auto* popup = ui->GetController<UICommentPopup>(UITAG::CommentPopup))
            popup->Show(replyList, [this](std::int32_t id) { OnSelectReply(id); });
        return;
    }
    if (auto* single = ui->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost))
        single->Show(PostDataCache, ReplyReddot->activeSelf());
}

void UINewsfeed_Post::OnSelectReply(std::int32_t id) {
    if (!PostDataCache) return;
    PostDataCache->SetPlayerReply(id);
    // The id is copied before the refills below, so the other screens are told about the post that
    // was answered whatever this card holds by then.
    const std::int32_t post = PostDataCache->ID;
    UIController* ui = Screens();
    bool singleShown = false;
    if (ui) {
        if (auto* single = ui->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost)) singleShown = single->IsShow();
    }
    // The reply is already stored, so this fill clears the dot, raises the count and can include
    // the chosen line. Comments are opened if the single-post screen is showing; otherwise just
    // the rows marked IsShow appear.
    SetPostWithData(PostDataCache, false, singleShown, false);
    if (ui) {
        // The feed and the profile hold their own cards for the same post, so each is asked to
        // redraw it by id. The profile is updated only while it is on the screen stack.
        if (auto* feed = ui->GetController<UINewsfeed>(UITAG::Newsfeed)) feed->UpdateCertainPost(post);
        if (ui->StackContain(UITAG::Profile_Popup)) {
            if (auto* profile = ui->GetController<UIProfile>(UITAG::Profile_Popup)) profile->UpdateCertainPost(post);
        }
    }
    engine::Analytics::Log("PostReply", {{"Select", std::to_string(id)}});
}

void UINewsfeed_Post::OnclickVoteOption(std::int32_t id) {
    if (!PostDataCache) return;
    PostDataCache->SetVote(id);
    if (PlayerController* player = PlayerController::Instance()) player->OnSelectVote(id);
    const PostContextTableData* main = PostDataCache->PostContextTableDataCache();
    const std::size_t options = main ? main->VoteData.size() : 0;
    for (std::size_t i = 0; i < VoteComponent.size(); ++i) {
        if (i < options) {
            // Each used option plays the animation, not just the chosen one: it gets the chosen id
            // and its own result. The vote was stored before this, so a later refill shows the
            // poll as voted.
            StartRoutine(VoteComponent[i]->PlayVoteAnimation(id, main->VoteData[i].Result));
        } else {
            VoteComponent[i]->Close();
        }
    }
    engine::Analytics::Log("PostVote", {{"Select", std::to_string(id)}});
}

void UINewsfeed_Post::Update(float dt) {
    if (DoubleClickTimer > 0) DoubleClickTimer -= dt;
    // Step advances the hold by the frame time, and the panel opens when it returns true. The
    // timer above runs down here as well, so a double tap depends on this update being called.
    if (press.Step(dt)) SwitchEmojiSelectPanel(true);
}

}  // namespace game
