#pragma once
// One row of a conversation: a chat-room history entry drawn as a speech bubble with avatar and
// name, a picture, a large emoji, a like, a period separator or a "left the chat" notice. The row
// sizes its own height to what it shows, so the conversation can stack the rows. Two bubble
// templates carry it: MessageBubbleOther (other accounts, left) and MessageBubblePlayer (right).
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/story/History.h"
#include "game/story/StoryEnums.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class ContentSizeFitter;
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UIMessageComponent : public engine::Component, public engine::ui::PointerDownHandler {
public:
    // Sizes of the drawing, in canvas units.
    static constexpr float kNameOffset = 60;    // room above the body when the name shows
    static constexpr float kNoNameOffset = 10;
    static constexpr float kPictureHeight = 512;
    static constexpr float kTextWidth = 713;
    static constexpr float kTextHeight = 126;
    static constexpr float kShortTextHeight = 80;
    static constexpr float kSingleLineBelow = 100;  // a laid-out text lower than this is one line
    static constexpr float kBubblePadWidth = 80;
    static constexpr float kBubblePadHeight = 46;
    static constexpr float kPeriodGap = 30;

    // The account and the kind of the entry drawn.
    std::int32_t accountID() const { return AccountID; }
    NodeType frameType() const { return FrameType; }

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

    // Draws the entry. The conversation draws its bubbles again and again on the rows it recycles:
    // every drawing starts from the template's state.
    void SetText(NodeType frame, std::int32_t account, const std::string& filename, const History& data, bool showName);
    void SetAvatarVisible(bool visible);
    void OnClickAvatar();
    void OnClickPicture();
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;

    // The row's height (the screen sets its width).
    float height() const;

private:
    engine::ui::Image* Avatar = nullptr;
    engine::ui::Label* Name = nullptr;
    engine::ui::Image* TextBackground = nullptr;
    engine::ui::Label* Text = nullptr;
    engine::ui::ContentSizeFitter* TextFitter = nullptr;
    engine::ui::Image* EmojiImage = nullptr;
    engine::ui::Image* Picture = nullptr;
    engine::ui::Image* PeriodBubble = nullptr;
    engine::Object* LeaveBubble = nullptr;
    engine::ui::Label* LeaveText = nullptr;

    std::int32_t AccountID = 0;
    NodeType FrameType = NodeType::None;
    std::string likeSymbol = "Emoji/EM22";  // the picture of a Like entry, from the template

    // What the drawings change, as the template made it.
    struct Pristine {
        engine::RectTransform row, text, textBackground, emoji, picture, period, leave;
        engine::ui::Sprite avatar, emojiSprite;
    } pristine_;
    void Restore();
    void ShowOnly(engine::Object* shown);
    void SetHeight(float h);
    // Places a body part's top edge `offset` below the top of the row, keeping its x.
    static void PlaceBelowTop(engine::Object& part, float offset);
    void DrawText(const History& data, float offset);
    void DrawLeave(float offset);
    engine::Routine DelayFixSize(float rectYoffset);
    engine::Routine DelayFixSizeWithEmoji(float rectYoffset);
};

}  // namespace game
