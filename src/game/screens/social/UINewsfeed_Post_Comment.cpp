/*
 * Fills one comment line from its table row and runs its like button and emoji choice.
 * SetPostWithData stores the row, the player's reaction and two callbacks, and sizes the line to
 * its text. Presses go through the press helper: Update opens the emoji panel once a hold is long
 * enough, and a tap on an emoji or a release over one ends in OnClickEmoji. Both reaction paths
 * report to the callbacks and redraw from likeStatus, emojiButtonFileName and likeCountCache. Bind
 * must run before a fill, because the fill writes straight through the part pointers.
 */
#include "game/screens/social/UINewsfeed_Post_Comment.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/ImageLoader.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/EmojiPanel.h"
#include "game/screens/social/PressRelay.h"
#include "game/screens/common/MentionText.h"
#include "game/screens/social/SocialText.h"
#include "game/screens/social/UIProfile.h"
#include "game/tables/PostContextTableData.h"
#include "game/tables/TableController.h"

#include <algorithm>

namespace game {

void UINewsfeed_Post_Comment::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    ColoredLikeImage = props.String("ColoredLikeImage", ColoredLikeImage);
    BorderLikeImage = props.String("BorderLikeImage", BorderLikeImage);
    press.LongPressthreshold = props.Number("LongPressthreshold", press.LongPressthreshold);
}

void UINewsfeed_Post_Comment::Bind(const ScreenParts& parts) {
    ObjectGroup = &parts.Object("ObjectGroup");
    Avatar = &parts.Get<engine::ui::Image>("ObjectGroup/Avatar");
    bubble_ = &parts.Object("ObjectGroup/Bubble");
    Account = &parts.Get<engine::ui::Label>("ObjectGroup/Bubble/Account");
    content = &parts.Get<engine::ui::Label>("ObjectGroup/Bubble/Content");
    LikeImage = &parts.Get<engine::ui::Image>("ObjectGroup/Like");
    LikeCount = &parts.Get<engine::ui::Label>("ObjectGroup/Like/Count");
    EmojiSelectPanel = &parts.Object("EmojiSelectPanel");
    parts.Get<engine::ui::Button>("ObjectGroup/Avatar").onClick.AddListener([this] { OnClickComment(); });
    parts.Get<engine::ui::Button>("ObjectGroup/Bubble/Account").onClick.AddListener([this] { OnClickComment(); });
    parts.Get<engine::ui::Button>("ObjectGroup/Like").onClick.AddListener([this] {
        // a hold that opened the panel is no tap
        if (!press.openedDuringPress()) OnClickLike();
    });
    auto& relay = parts.Get<PressRelay>("ObjectGroup/Like");
    relay.onDown = [this] { OnPointerDown(); };
    relay.onUp = [this] { OnPointerUp(); };
    // a finger held on the button is choosing an emoji, not scrolling
    relay.holdDrag = [this] { return press.isLongPress || EmojiSelectPanel->activeSelf(); };
    // Enter and exit tell press which emoji the finger is over, so that letting go can choose it,
    // while a plain tap on an emoji goes straight to OnClickEmoji.
    WireEmojiPanel(*EmojiSelectPanel, [this](engine::Object& e) { OnEnterEmoji(e); }, [this] { OnExitEmoji(); },
                   [this](const std::string& name) { OnClickEmoji(name); });
}

void UINewsfeed_Post_Comment::SetPostWithData(const PostContextTableData& data, bool isLike, const std::string& emojiFileName,
                                              std::function<void(std::int32_t)> setCommentLike,
                                              std::function<void(std::int32_t, const std::string&)> setCommentEmojiFileName) {
    // Only the address is kept, so the row has to outlive this line or be replaced by another
    // fill; the click handlers read AccountID and Id from it later.
    CacheData = &data;
    if (auto avatar = ImageLoader::GetAvatarByID(data.AccountID)) Avatar->SetSprite(avatar->path);
    if (const TableController* tables = TableController::Instance()) {
        content->SetText(MentionText(*tables, data.PostContentTID, data.TagName));
        Account->SetText(tables->GetAccountText(data.AccountID));
    }
    // Set before SetLike, which ends by drawing the button from this name; in the other order a
    // reused line would show the previous comment's emoji.
    emojiButtonFileName = emojiFileName;
    SetLike(data.LikeCount, isLike);
    // Has to follow the content text, whose preferred height decides every size in here.
    LayOut();
    likeCountCache = data.LikeCount;
    likeCallback = std::move(setCommentLike);
    setEmojiFilnameCallback = std::move(setCommentEmojiFileName);
    EmojiSelectPanel->SetActive(false);
}

void UINewsfeed_Post_Comment::LayOut() {
    // The bubble holds the name and the text; the group is as tall as the bubble (or the avatar).
    const float textHeight = content->preferredHeight();
    const float top = 18, nameHeight = 48, gap = 4, bottom = 22;
    content->gameObject().rect().sizeDelta.y = textHeight;
    content->gameObject().rect().anchoredPosition.y = -(top + nameHeight + gap);
    const float bubbleHeight = top + nameHeight + gap + textHeight + bottom;
    engine::ui::SetSizeWithCurrentAnchors(*bubble_, 1, bubbleHeight);
    const float groupHeight = std::max(kMinGroupHeight, bubbleHeight) + kGroupGap;
    engine::ui::SetSizeWithCurrentAnchors(*ObjectGroup, 1, groupHeight);
    engine::ui::SetSizeWithCurrentAnchors(gameObject(), 1, groupHeight + kLineGap);
}

// Includes kGroupGap but not kLineGap, so it is smaller than this object's own height.
float UINewsfeed_Post_Comment::GroupHeight() const { return engine::ui::RectSize(*ObjectGroup).y; }

// likeCount is the table's number without the player's own like, which is added here. With 12 in
// the table the label reads 13 when liked and 12 when not; with 0 and no like it is hidden.
// Passing a number that already holds the player's like would count it twice.
void UINewsfeed_Post_Comment::SetLike(std::int32_t likeCount, bool isLike) {
    const std::int32_t count = likeCount + (isLike ? 1 : 0);
    LikeCount->gameObject().SetActive(count > 0);
    LikeCount->SetText(std::to_string(count));
    likeStatus = isLike;
    SetEmojiButton(emojiButtonFileName);
}

// A comment the player doesn't like gets the border picture even if an emoji is remembered for it.
// An emoji whose picture can't be loaded leaves the button's present picture in place.
void UINewsfeed_Post_Comment::SetEmojiButton(const std::string& fileName) {
    if (!likeStatus) {
        LikeImage->SetSprite(BorderLikeImage);
    } else if (fileName.empty() || fileName == "Default") {
        LikeImage->SetSprite(ColoredLikeImage);
    } else if (auto emoji = ImageLoader::LoadEmojiImage(fileName)) {
        LikeImage->SetSprite(emoji->path);
    }
}

void UINewsfeed_Post_Comment::OnClickComment() {
    if (!CacheData) return;
    if (UIController* ui = UIController::Instance()) {
        if (auto* profile = ui->GetController<UIProfile>(UITAG::Profile_Popup)) profile->Show(CacheData->AccountID);
    }
}

// Toggles the like. The callback receives only the id, not the new state, so its receiver has to
// work out the change itself. The remembered emoji is not cleared when a like is taken back, so
// liking again on this line brings the same emoji back.
void UINewsfeed_Post_Comment::OnClickLike() {
    if (!CacheData) return;
    if (likeCallback) likeCallback(CacheData->Id);
    if (auto* a = LikeImage->GetComponent<engine::ui::Animator>()) a->SetTrigger("Click");
    // Counts from the cached table number, not from the label, so repeated taps go 12, 13, 12 and
    // never drift.
    SetLike(likeCountCache, !likeStatus);
    SetEmojiButton(emojiButtonFileName);
    if (likeStatus) {
        engine::Analytics::Log("PostEmoji", {{"Select", social::ReactionWord(emojiButtonFileName, social::ReactionSource::LikeButton)},
                                             {"Post", std::to_string(CacheData->Id)}});
    }
}

void UINewsfeed_Post_Comment::OnClickEmoji(const std::string& filename) {
    if (!CacheData) return;
    if (setEmojiFilnameCallback) setEmojiFilnameCallback(CacheData->Id, filename);
    // Must be stored before OnClickLike runs below, since that draws and logs the reaction from
    // this field.
    emojiButtonFileName = filename;
    SwitchEmojiSelectPanel(false);
    // On a comment already liked, a new emoji only swaps the picture; going through OnClickLike
    // would toggle the like off.
    if (likeStatus) {
        SetEmojiButton(filename);
    } else {
        OnClickLike();
    }
    engine::Analytics::Log("PostEmoji", {{"Select", social::ReactionWord(filename, social::ReactionSource::EmojiChoice)},
                                         {"Post", std::to_string(CacheData->Id)}});
}

void UINewsfeed_Post_Comment::OnPointerDown() { press.PointerDown(); }

void UINewsfeed_Post_Comment::OnPointerUp() {
    // The panel closes on every release, whether or not an emoji was chosen; an empty name means
    // none was.
    SwitchEmojiSelectPanel(false);
    const std::string chosen = press.PointerUp();
    if (!chosen.empty()) OnClickEmoji(chosen);
}

void UINewsfeed_Post_Comment::OnEnterEmoji(engine::Object& emoji) { press.Enter(emoji); }

void UINewsfeed_Post_Comment::OnExitEmoji() { press.Exit(); }

void UINewsfeed_Post_Comment::SwitchEmojiSelectPanel(bool isShow) { EmojiSelectPanel->SetActive(isShow); }

void UINewsfeed_Post_Comment::Update(float dt) {
    if (press.Step(dt)) SwitchEmojiSelectPanel(true);
}

}  // namespace game
