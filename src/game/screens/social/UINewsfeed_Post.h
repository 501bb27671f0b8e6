#pragma once
// One post as a card: the author's avatar, name and date, the text (folded to five lines in long
// lists), the picture, an optional poll, the like button with emoji reactions, the comment count
// with the player's reply button, and the visible comments. The same card serves the newsfeed,
// the single-post view and the profile. Everything the player does here changes the post's
// PostData, which is part of the saved progress, and may fire table triggers and story flows.
//
// Parts (all laid out from the card's top-left corner): Background, BasicInfo with Avatar, Name
// and Time, Content, PostImage with LikeHeart (the "Show" animator of a double tap), VotePanel
// with its NewsfeedPostVoteOption bars, Reply with Like (button, "Click" animator, press relay),
// LikeCount, CommentCount, ReplyButton and ReplyButton/Reddot, EmojiSelectPanel, CommentRect.
// The card's own object carries a button: a tap on the card.
#include "engine/core/Component.h"
#include "game/screens/social/EmojiLongPress.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Animator;
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class NewsfeedPostVoteOption;
class PostContextTableData;
class PostData;
class ScreenParts;
class UINewsfeed_Post_Comment;

class UINewsfeed_Post : public engine::Component {
public:
    // Texts longer than this many lines fold in long lists, to this many.
    static constexpr int kFoldAbove = 7;
    static constexpr int kFoldTo = 5;
    static constexpr float kDoubleTapSeconds = 0.2f;

    void SetPostWithData(const std::shared_ptr<PostData>& data, bool isFold, bool showComment, bool isFromSinglePost);

    // What a card holds between fills: its fold flag, which stays once a text was folded on it,
    // and the arguments of its last fill. A list that recycles its cards keeps it per place and
    // puts it back on whichever card next shows that place.
    struct FillState {
        bool enableClick = false;
        bool isFold = false;
        bool showComment = false;
        bool fromSinglePost = false;
        friend bool operator==(const FillState&, const FillState&) = default;
    };
    FillState fillState() const { return {EnableClick, lastFold_, lastShowComment_, fromSinglePost}; }
    // The last fill folded the text.
    bool textFolded() const { return lastFolded_; }
    // Fills the card for `data` as a card with the state `state` would be filled.
    void Refill(const std::shared_ptr<PostData>& data, const FillState& state);

    void OnClickPost();
    void OnClickAccount();
    void OnClickImage();
    void OnClickLike();
    void OnClickEmoji(const std::string& filename);
    void OnClickReply();
    void OnPointerDown();
    void OnPointerUp();
    void OnEnterEmoji(engine::Object& emoji);
    void OnExitEmoji();
    void SwitchEmojiSelectPanel(bool isShow);
    void SetCommentLike(std::int32_t id);
    void SetCommentEmojiFileName(std::int32_t commentID, const std::string& name);
    void OnclickVoteOption(std::int32_t id);
    void OnSelectReply(std::int32_t id);

    void SetLikeCount();
    void SetEmojiButton();
    void UpdateVoteOption();
    void AdjustHeight();
    // The shown text folded: five lines and the read-more line.
    void ReplaceByReadMore();

    std::int32_t postID() const;
    float height() const;
    // The post the card shows (null before SetPostWithData).
    const std::shared_ptr<PostData>& postData() const { return PostDataCache; }
    // The text is folded: a tap unfolds it before a tap opens the post.
    bool folded() const { return EnableClick; }
    // The comments shown, oldest first, and the poll's options.
    const std::vector<UINewsfeed_Post_Comment*>& comments() const { return CommentList; }
    const std::vector<NewsfeedPostVoteOption*>& voteOptions() const { return VoteComponent; }

    // Template: "CommentPrefab" (template name), "ColoredLikeImage", "BorderLikeImage" (pictures),
    // "LongPressthreshold" (seconds).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

protected:
    void Update(float dt) override;

private:
    engine::ui::Image* avatar = nullptr;
    engine::ui::Label* postAcount = nullptr;
    engine::ui::Label* posttime = nullptr;
    engine::ui::Label* Content = nullptr;
    engine::ui::Label* LikeCount = nullptr;
    std::string CommentPrefab = "NewsfeedComment";
    engine::ui::Image* postImage = nullptr;
    engine::ui::Animator* LikeHeart = nullptr;
    engine::Object* Background = nullptr;
    engine::Object* basicInfo = nullptr;
    engine::Object* Reply = nullptr;
    engine::Object* CommentRect = nullptr;
    std::string ColoredLikeImage = "UI/Common/LikeColored";
    std::string BorderLikeImage = "UI/Common/LikeBorder";
    engine::ui::Image* LikeImage = nullptr;
    engine::Object* EmojiSelectPanel = nullptr;
    engine::Object* VotePanel = nullptr;
    std::vector<NewsfeedPostVoteOption*> VoteComponent;
    engine::ui::Label* CommentCount = nullptr;
    std::vector<UINewsfeed_Post_Comment*> CommentList;
    std::shared_ptr<PostData> PostDataCache;
    engine::Object* ReplyReddot = nullptr;
    engine::Object* ReplyButton = nullptr;
    bool EnableClick = false;
    bool isFoldToSinglePost = false;
    float DoubleClickTimer = 0;
    EmojiLongPress press;  // LongPressTimer, LongPressthreshold, isLongPress, currentEmojiName, currentEmojiObject
    std::vector<const PostContextTableData*> replyList;
    bool fromSinglePost = false;
    bool lastFold_ = false;         // the last fill's isFold and showComment
    bool lastShowComment_ = false;
    bool lastFolded_ = false;


    bool Liked() const;
    // The first like of the post fires its LIKE rules and the story's Like flow, once.
    void FireFirstLike();
    void ShowComments(bool showComment);

    engine::ui::UiSystem* system_ = nullptr;
};

}  // namespace game
