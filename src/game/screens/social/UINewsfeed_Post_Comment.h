#pragma once
// One comment inside a post card: the author's avatar and name, the text, and a like button that
// takes emoji reactions like the post's own (a tap likes, a press of half a second opens the
// emoji panel). The player's like and emoji of a comment are kept in the post's PostData through
// the card's two callbacks.
//
// Parts: ObjectGroup (the line's visible group), ObjectGroup/Avatar and ObjectGroup/Bubble/Account
// (buttons that open the author's profile), ObjectGroup/Bubble (the text's background),
// ObjectGroup/Bubble/Content, ObjectGroup/Like (button with its image and "Click" animator),
// ObjectGroup/Like/Count, EmojiSelectPanel (its children are the emoji choices, named by picture).
#include "engine/core/Component.h"
#include "game/screens/social/EmojiLongPress.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class PostContextTableData;
class ScreenParts;

class UINewsfeed_Post_Comment : public engine::Component {
public:
    // The space a group keeps below its bubble, the line's own extra height below its group, and
    // the smallest group (the avatar's height).
    static constexpr float kGroupGap = 22;
    static constexpr float kLineGap = 40;
    static constexpr float kMinGroupHeight = 84;

    // The comment's row of the PostContext table (null before SetPostWithData).
    const PostContextTableData* row() const { return CacheData; }

    void SetPostWithData(const PostContextTableData& data, bool isLike, const std::string& emojiFileName,
                         std::function<void(std::int32_t)> setCommentLike,
                         std::function<void(std::int32_t, const std::string&)> setCommentEmojiFileName);
    void OnClickComment();
    void OnClickLike();
    void OnClickEmoji(const std::string& filename);
    void OnPointerDown();
    void OnPointerUp();
    void OnEnterEmoji(engine::Object& emoji);
    void OnExitEmoji();
    void SwitchEmojiSelectPanel(bool isShow);
    void SetLike(std::int32_t likeCount, bool isLike);
    void SetEmojiButton(const std::string& fileName);
    // The group's height: what the card stacks the lines by.
    float GroupHeight() const;

    // Template: "ColoredLikeImage", "BorderLikeImage" (pictures), "LongPressthreshold" (seconds).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

protected:
    void Update(float dt) override;

private:
    std::string ColoredLikeImage = "UI/Common/LikeColored";
    std::string BorderLikeImage = "UI/Common/LikeBorder";
    engine::ui::Label* Account = nullptr;
    engine::ui::Label* content = nullptr;
    const PostContextTableData* CacheData = nullptr;
    engine::ui::Image* Avatar = nullptr;
    engine::ui::Label* LikeCount = nullptr;
    engine::ui::Image* LikeImage = nullptr;
    engine::Object* ObjectGroup = nullptr;
    engine::Object* EmojiSelectPanel = nullptr;
    bool likeStatus = false;
    std::function<void(std::int32_t)> likeCallback;
    std::function<void(std::int32_t, const std::string&)> setEmojiFilnameCallback;
    std::int32_t likeCountCache = 0;
    EmojiLongPress press;
    std::string emojiButtonFileName;

    void LayOut();
    engine::Object* bubble_ = nullptr;
};

}  // namespace game
