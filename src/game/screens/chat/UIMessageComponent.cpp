/*
 * Draws one chat history entry at a time on a row that is reused for others. SetText puts the row
 * back to the state saved in Bind, fills in avatar and name, then shows one body part, or none,
 * for the entry's kind and sets the row's height from that part. Text is measured by forcing a
 * layout, and a routine measures again at the end of the frame. The account and kind kept from the
 * last SetText decide what later taps do, so Bind must run before SetText, and SetText before a
 * tap means anything.
 */
#include "game/screens/chat/UIMessageComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/TemplateFactory.h"
#include "game/base/CompositeFormat.h"
#include "game/core/ImageLoader.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/common/MentionText.h"
#include "game/screens/social/UIImagePopup.h"
#include "game/screens/social/UIProfile.h"
#include "game/tables/TableController.h"

namespace game {

using engine::ui::ContentSizeFitter;
using FitMode = engine::ui::ContentSizeFitter::FitMode;

void UIMessageComponent::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    likeSymbol = props.String("likeSymbol", likeSymbol);
}

// Meant to run once per object: a second call would add the click listeners again, and would save
// an already drawn state as the pristine one.
void UIMessageComponent::Bind(const ScreenParts& parts) {
    Avatar = &parts.Get<engine::ui::Image>("Avatar");
    Name = &parts.Get<engine::ui::Label>("Name");
    TextBackground = &parts.Get<engine::ui::Image>("TextBackground");
    Text = &parts.Get<engine::ui::Label>("TextBackground/Text");
    TextFitter = &parts.Get<ContentSizeFitter>("TextBackground/Text");
    EmojiImage = &parts.Get<engine::ui::Image>("EmojiImage");
    Picture = &parts.Get<engine::ui::Image>("Picture");
    PeriodBubble = &parts.Get<engine::ui::Image>("PeriodBubble");
    LeaveBubble = &parts.Object("LeaveBubble");
    LeaveText = &parts.Get<engine::ui::Label>("LeaveBubble/Text");
    // The values follow the declaration order of Pristine. The first seven share one type, so a
    // swapped pair would still compile and restore the wrong part's rectangle.
    pristine_ = {gameObject().rect(), Text->gameObject().rect(), TextBackground->gameObject().rect(),
                 EmojiImage->gameObject().rect(), Picture->gameObject().rect(), PeriodBubble->gameObject().rect(),
                 LeaveBubble->rect(), Avatar->sprite, EmojiImage->sprite};
    if (auto* b = parts.Find<engine::ui::Button>("Avatar")) b->onClick.AddListener([this] { OnClickAvatar(); });
    if (auto* b = parts.Find<engine::ui::Button>("Picture")) b->onClick.AddListener([this] { OnClickPicture(); });
}

float UIMessageComponent::height() const { return gameObject().rect().sizeDelta.y; }

void UIMessageComponent::SetHeight(float h) {
    engine::ui::SetSizeWithCurrentAnchors(gameObject(), 1, h);
}

void UIMessageComponent::PlaceBelowTop(engine::Object& part, float offset) {
    part.rect().anchoredPosition.y = -offset;
}

void UIMessageComponent::SetAvatarVisible(bool visible) { Avatar->gameObject().SetActive(visible); }

// Stopping the routines comes first: a size correction still waiting from the previous entry would
// otherwise resize the row after the new entry is drawn.
void UIMessageComponent::Restore() {
    StopAllRoutines();
    // (the row's place and width are the conversation's)
    gameObject().rect().sizeDelta.y = pristine_.row.sizeDelta.y;
    Text->gameObject().rect() = pristine_.text;
    TextBackground->gameObject().rect() = pristine_.textBackground;
    EmojiImage->gameObject().rect() = pristine_.emoji;
    Picture->gameObject().rect() = pristine_.picture;
    PeriodBubble->gameObject().rect() = pristine_.period;
    LeaveBubble->rect() = pristine_.leave;
    Avatar->sprite = pristine_.avatar;
    EmojiImage->sprite = pristine_.emojiSprite;
}

// Exactly one body part stays active, or none when `shown` is null. The label lives under
// TextBackground, so it goes with it.
void UIMessageComponent::ShowOnly(engine::Object* shown) {
    engine::Object* parts[] = {&TextBackground->gameObject(), &EmojiImage->gameObject(), &Picture->gameObject(),
                               &PeriodBubble->gameObject(), LeaveBubble};
    for (engine::Object* p : parts) p->SetActive(p == shown);
}

void UIMessageComponent::SetText(NodeType frame, std::int32_t account, const std::string& filename, const History& data,
                                 bool showName) {
    const TableController* tables = TableController::Instance();
    Restore();
    // When no avatar is found, the template's sprite stays, since Restore has just put it back;
    // the previous account's face can't linger.
    if (auto avatar = ImageLoader::GetAvatarByID(account)) Avatar->SetSprite(avatar->path);
    SetAvatarVisible(showName);
    Name->SetText(tables ? tables->GetAccountText(account) : std::string());
    Name->gameObject().SetActive(showName);
    // Set before the switch because DrawLeave reads AccountID for the name.
    AccountID = account;
    FrameType = frame;
    const float offset = showName ? kNameOffset : kNoNameOffset;

    switch (frame) {
        case NodeType::Text:
            DrawText(data, offset);
            break;
        case NodeType::Image:
        case NodeType::Sticker: {
            ShowOnly(&Picture->gameObject());
            const auto picture = ImageLoader::LoadMessageImage(filename);
            // Restore doesn't reset this sprite, so it is cleared here; otherwise a failed load
            // would leave the previous entry's picture on the row.
            Picture->sprite = {};
            if (picture) Picture->SetSprite(picture->path);
            // Pictures keep their proportions at the bubble's picture height.
            const engine::Vec2 native = Picture->NativeSize();
            // A 1000 x 500 picture becomes 1024 x 512. With no native height to divide by, a
            // sticker gets a 512 square and an image a 4:3 frame about 683 wide.
            const float width = native.y > 0 ? kPictureHeight * native.x / native.y
                                             : (frame == NodeType::Sticker ? kPictureHeight : kPictureHeight * 4 / 3);
            engine::ui::SetSize(Picture->gameObject(), {width, kPictureHeight});
            PlaceBelowTop(Picture->gameObject(), offset);
            SetHeight(offset + kPictureHeight);
            break;
        }
        case NodeType::Like:
            ShowOnly(&EmojiImage->gameObject());
            EmojiImage->SetSprite(likeSymbol);
            PlaceBelowTop(EmojiImage->gameObject(), offset);
            SetHeight(offset + engine::ui::RectSize(EmojiImage->gameObject()).y);
            break;
        case NodeType::Period: {
            ShowOnly(&PeriodBubble->gameObject());
            SetAvatarVisible(false);
            Name->gameObject().SetActive(false);
            engine::Object& period = PeriodBubble->gameObject();
            period.rect().anchoredPosition.x = 0;
            // Half the gap goes above and half below: with offset 10 the separator starts 25 down,
            // and the row ends 15 under it.
            PlaceBelowTop(period, offset + kPeriodGap / 2);
            SetHeight(offset + engine::ui::RectSize(period).y + kPeriodGap);
            break;
        }
        case NodeType::Leave:
            ShowOnly(LeaveBubble);
            SetAvatarVisible(false);
            Name->gameObject().SetActive(false);
            DrawLeave(offset);
            break;
        // No height is set here, so the row keeps the template's height from Restore.
        default:
            // Audio, Video and anything else: only the avatar and the name.
            ShowOnly(nullptr);
            break;
    }
}

void UIMessageComponent::DrawText(const History& data, float offset) {
    const TableController* tables = TableController::Instance();
    const std::string text = tables ? MentionText(*tables, data.MessageContent, data.Tags) : std::string();
    engine::Object& label = Text->gameObject();
    Text->SetText(text);
    // Starts at the full width with only the height following the text, so that long messages wrap
    // at 713 and the height tells how many lines there are.
    engine::ui::SetSize(label, {kTextWidth, kTextHeight});
    TextFitter->horizontalFit = FitMode::Unconstrained;
    TextFitter->verticalFit = FitMode::PreferredSize;

    if (tables) {
        // Only a message whose whole text is a key turns into a large emoji; one with other words
        // around it stays a bubble.
        auto it = tables->EmojiAndUnicodeDictionary.find(Text->text());
        if (it != tables->EmojiAndUnicodeDictionary.end()) {
            ShowOnly(&EmojiImage->gameObject());
            if (auto emoji = ImageLoader::LoadEmojiImage(it->second)) EmojiImage->SetSprite(emoji->path);
            PlaceBelowTop(EmojiImage->gameObject(), offset);
            SetHeight(offset + engine::ui::RectSize(EmojiImage->gameObject()).y);
            if (isActiveAndEnabled()) StartRoutine(DelayFixSizeWithEmoji(offset));
            return;
        }
    }
    ShowOnly(&TextBackground->gameObject());
    engine::ui::ForceLayout(label);
    if (engine::ui::RectSize(label).y < kSingleLineBelow) {
        // One short line: a bubble as narrow as the text.
        engine::ui::SetSize(label, {kTextWidth, kShortTextHeight});
        // The fit now switches from height to width: the height stays at 80 while the width
        // shrinks to the text. A text 300 wide gives a bubble of 380 x 126, and a row 186 high
        // when the name shows.
        TextFitter->verticalFit = FitMode::Unconstrained;
        TextFitter->horizontalFit = FitMode::PreferredSize;
        engine::ui::ForceLayout(label);
    }
    const engine::Vec2 size = engine::ui::RectSize(label);
    engine::ui::SetSize(TextBackground->gameObject(), {size.x + kBubblePadWidth, size.y + kBubblePadHeight});
    PlaceBelowTop(TextBackground->gameObject(), offset);
    SetHeight(offset + size.y + kBubblePadHeight);
    // Routines are started only on an active row; an inactive one keeps the sizes just computed.
    if (isActiveAndEnabled()) StartRoutine(DelayFixSize(offset));
}

void UIMessageComponent::DrawLeave(float offset) {
    const TableController* tables = TableController::Instance();
    const std::string name = tables ? tables->GetAccountText(AccountID) : std::string();
    // Without tables the bare "{0}" still gives FormatText a valid pattern, filled with an empty
    // name.
    const std::string format = tables ? tables->GetLocaliztionText(10051) : std::string("{0}");
    LeaveText->SetText(FormatText(10051, format, {name}));
    // Laid out twice: first to learn the text's width, then again once the bubble has its new
    // width, so the height read at the end belongs to the final shape.
    engine::ui::ForceLayout(*LeaveBubble);
    const float width = engine::ui::RectSize(LeaveText->gameObject()).x + kBubblePadWidth;
    engine::ui::SetSizeWithCurrentAnchors(*LeaveBubble, 0, width);
    engine::ui::ForceLayout(*LeaveBubble);
    // The shift follows the computed width: a text 320 wide makes a bubble of 400, placed at x
    // -200.
    LeaveBubble->rect().anchoredPosition.x = -0.5f * width;
    PlaceBelowTop(*LeaveBubble, offset);
    SetHeight(offset + engine::ui::RectSize(*LeaveBubble).y);
}

// Repeats the last sizing step of DrawText with the label's size at the end of the frame, in case
// layout changed it. The row's height can therefore still change after SetText returns.
engine::Routine UIMessageComponent::DelayFixSize(float rectYoffset) {
    co_await engine::EndOfFrame{};
    const engine::Vec2 size = engine::ui::RectSize(Text->gameObject());
    engine::ui::SetSize(TextBackground->gameObject(), {size.x + kBubblePadWidth, size.y + kBubblePadHeight});
    SetHeight(size.y + kBubblePadHeight + rectYoffset);
}

// The emoji counterpart of DelayFixSize; the offset is passed in because it depends on whether the
// name shows, which the row doesn't store.
engine::Routine UIMessageComponent::DelayFixSizeWithEmoji(float rectYoffset) {
    co_await engine::EndOfFrame{};
    SetHeight(engine::ui::RectSize(EmojiImage->gameObject()).y + rectYoffset);
}

void UIMessageComponent::OnClickAvatar() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (auto* profile = ui->GetController<UIProfile>(UITAG::Profile_Popup)) profile->Show(AccountID);
}

void UIMessageComponent::OnClickPicture() {
    if (FrameType != NodeType::Image) return;  // stickers do not open
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (auto* viewer = ui->GetController<UIImagePopup>(UITAG::ImagePopup)) viewer->Show(*Picture);
}

void UIMessageComponent::OnPointerDown(engine::ui::PointerEventData&) {
    // The kind is checked as well as the links because the label keeps its old text when the row
    // is reused for a picture or another kind.
    if (FrameType != NodeType::Text || Text->linkIds().empty()) return;
    engine().platform().OpenURL("https://" + Text->linkIds().front());
}

}  // namespace game
