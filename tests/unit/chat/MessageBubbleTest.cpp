// The message bubble: how each kind of entry is drawn and how big the row becomes.
#include "ChatScreenTest.h"
#include "../widgets/Parts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "game/screens/chat/UIMessage.h"
#include "game/screens/chat/UIMessageComponent.h"

namespace game::test {
namespace {

using Bubble = UIMessageComponent;

// Fixture that gives each test one room and the open message screen. Tests append entries through
// Draw and inspect the bubble it returns, and the room's history and the screen's rows build up
// within a test, so the order of Draw calls decides which bubbles carry a name.
struct MessageBubbleTest : ChatScreenTest {
    MessageBubbleTest() {
        room = AddRoom(2002002, 0);
        screen = registry().GetController<UIMessage>(UITAG::Message);
        screen->gameObject().SetActive(true);
    }
    // Files the entry in the room, lets the screen build its row from it, then draws that row a
    // second time on a separate template instance. The frame, account and name flag come from the
    // screen's row, so the drawn bubble follows the same decision about showing the name as the
    // conversation does.
    Bubble& Draw(NodeType frame, std::int32_t account, std::int32_t text, const std::string& image = "None",
                 std::vector<std::int32_t> tags = {}) {
        room->AddToHistory(frame, account, text, image, tags);
        screen->CreateMessageObject(*room, room->HistoryMessage.back());
        // The conversation's row drawn on a bubble of its own, at the conversation's width.
        const BubbleRow& row = screen->bubbles().back();
        // The row's player flag picks the template, so both sides of a conversation can be drawn
        // here.
        auto made = ui().templates().Instantiate(row.player ? "MessageBubblePlayer" : "MessageBubbleOther", canvasObject());
        Bubble* b = made ? made.object->GetComponent<Bubble>() : nullptr;
        EXPECT_NE(b, nullptr);
        // Axis 0 is the horizontal one. The width is set before SetText so that the content is
        // laid out at the conversation's width.
        engine::ui::SetSizeWithCurrentAnchors(*made.object, 0,
                                              engine::ui::RectSize(PartOf(*screen, "Body/MessageScrollview/MessageContent")).x);
        b->SetText(row.frame, row.account, image, room->HistoryMessage.back(), row.showName);
        // The list keeps a height for each row apart from the drawn bubble. Checking the newest
        // row here covers every kind of entry that a test draws.
        EXPECT_FLOAT_EQ(screen->bubbleHeight(screen->bubbles().size() - 1), b->height()) << "the list measured it as drawn";
        return *b;
    }
    // A part of a bubble by its path: shown, and its size.
    static bool Shown(const Bubble& b, std::string_view path) { return PartOf(b, path).activeSelf(); }
    static engine::Vec2 Size(const Bubble& b, std::string_view path) { return engine::ui::RectSize(PartOf(b, path)); }
    std::shared_ptr<MessageData> room;
    // Borrowed from the registry; the fixture never deletes it.
    UIMessage* screen = nullptr;
};

TEST_F(MessageBubbleTest, TextBubblesAreAsNarrowAsAShortTextAndWrapALongOneAt713) {
    Bubble& word = Draw(NodeType::Text, 2001009, 50101002);  // "Received."
    EXPECT_TRUE(Shown(word, "TextBackground"));
    EXPECT_LT(Size(word, "TextBackground/Text").x, 300);
    // The background follows the measured text plus fixed padding, 80 across and 46 down. At the
    // widest text, 713, that gives 793.
    EXPECT_FLOAT_EQ(Size(word, "TextBackground").x, Size(word, "TextBackground/Text").x + 80);
    EXPECT_FLOAT_EQ(Size(word, "TextBackground").y, Size(word, "TextBackground/Text").y + 46);
    EXPECT_FLOAT_EQ(word.height(), 60 + Size(word, "TextBackground").y) << "the first bubble shows the name";
    EXPECT_TRUE(Shown(word, "Name") && Shown(word, "Avatar"));
    EXPECT_EQ(PartGet<engine::ui::Label>(word, "Name").text(), "Dad");

    Bubble& longText = Draw(NodeType::Text, 2001005, 50106003);  // Dask's inventory
    EXPECT_FLOAT_EQ(Size(longText, "TextBackground/Text").x, 713);
    EXPECT_FLOAT_EQ(Size(longText, "TextBackground").x, 793);
    EXPECT_GT(Size(longText, "TextBackground/Text").y, 100);
    // The negated "or" demands that all three parts are hidden.
    EXPECT_FALSE(Shown(longText, "Picture") || Shown(longText, "EmojiImage") || Shown(longText, "PeriodBubble"));

    // Frames later (the layout has run), the sizes hold.
    Frames(2);
    EXPECT_FLOAT_EQ(Size(longText, "TextBackground").x, 793);
    // The sender changed from 2001009 to 2001005, so this row also has the 60 that comes with a
    // name, not the 10 of a follow-up.
    EXPECT_FLOAT_EQ(longText.height(), 60 + Size(longText, "TextBackground").y);
}

TEST_F(MessageBubbleTest, AKnownSingleEmojiIsAPictureAndStaysTextInASentence) {
    Bubble& emoji = Draw(NodeType::Text, 2001008, 50101014);  // "🙏"
    EXPECT_TRUE(Shown(emoji, "EmojiImage"));
    EXPECT_FALSE(Shown(emoji, "TextBackground"));
    EXPECT_EQ(PartGet<engine::ui::Image>(emoji, "EmojiImage").sprite.path, "Emoji/FoldedHands");
    EXPECT_FLOAT_EQ(emoji.height(), 60 + Size(emoji, "EmojiImage").y);

    Bubble& sentence = Draw(NodeType::Text, 2001008, 50101001);  // "... 🙏🌹"
    EXPECT_TRUE(Shown(sentence, "TextBackground"));
    EXPECT_FALSE(Shown(sentence, "EmojiImage"));
}

TEST_F(MessageBubbleTest, PicturesLikesPeriodsAndNotices) {
    Bubble& image = Draw(NodeType::Image, 2001006, 0, "Cafe");
    EXPECT_TRUE(Shown(image, "Picture"));
    EXPECT_EQ(PartGet<engine::ui::Image>(image, "Picture").sprite.path, "MessageImage/Cafe");
    EXPECT_FLOAT_EQ(image.height(), 60 + 512);
    Bubble& sticker = Draw(NodeType::Sticker, 2001006, 0, "Sticker_CapybaraHi");
    // The previous entry came from 2001006 too, so the space above the content drops from 60 to 10
    // and the row is 522 high instead of 572.
    EXPECT_FLOAT_EQ(sticker.height(), 10 + 512) << "same account: no name";
    EXPECT_FALSE(Shown(sticker, "Name") || Shown(sticker, "Avatar"));

    Bubble& period = Draw(NodeType::Period, 2001006, 0);
    EXPECT_FALSE(Shown(period, "Avatar") || Shown(period, "Name")) << "a period never shows the avatar or name";
    EXPECT_TRUE(Shown(period, "PeriodBubble"));
    EXPECT_FLOAT_EQ(PartGet<engine::ui::Image>(period, "PeriodBubble").gameObject().rect().anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(period.height(), 10 + Size(period, "PeriodBubble").y + 30);
    // Same account as the entries before it: only the period in between brings the name back.
    Bubble& after = Draw(NodeType::Text, 2001006, 50104001);
    EXPECT_TRUE(Shown(after, "Name")) << "after a period the name shows again";

    Bubble& leave = Draw(NodeType::Leave, 2001007, 0);
    EXPECT_TRUE(PartOf(leave, "LeaveBubble").activeSelf());
    EXPECT_EQ(PartGet<engine::ui::Label>(leave, "LeaveBubble/Text").text(), "Zorbo left the chat");
    const float width = engine::ui::RectSize(PartOf(leave, "LeaveBubble")).x;
    EXPECT_FLOAT_EQ(width, Size(leave, "LeaveBubble/Text").x + 80);
    // The offset is half of the fitted width, so it has to be set again whenever the text changes
    // the width: a text of 300 gives a background of 380 and an offset of -190.
    EXPECT_FLOAT_EQ(PartOf(leave, "LeaveBubble").rect().anchoredPosition.x, -0.5f * width);
    EXPECT_FALSE(Shown(leave, "Avatar"));

    Bubble& like = Draw(NodeType::Like, 2001001, 0, "");
    EXPECT_TRUE(Shown(like, "EmojiImage"));
    EXPECT_EQ(PartGet<engine::ui::Image>(like, "EmojiImage").sprite.path, "Emoji/EM22");

    Bubble& audio = Draw(NodeType::Audio, 2001003, 0);
    EXPECT_TRUE(Shown(audio, "Avatar") && Shown(audio, "Name"));
    EXPECT_FALSE(Shown(audio, "TextBackground") || Shown(audio, "Picture") || Shown(audio, "EmojiImage") ||
                 Shown(audio, "PeriodBubble") || PartOf(audio, "LeaveBubble").activeSelf());
}

TEST_F(MessageBubbleTest, AnImageOpensInTheViewerAStickerDoesNotAndAnAvatarOpensTheProfile) {
    // The sticker has to be clicked first: the image's click leaves the viewer open, and the check
    // that it is closed would then fail.
    Bubble& sticker = Draw(NodeType::Sticker, 2001007, 0, "Sticker_CapybaraHi");
    sticker.OnClickPicture();
    // Registration is tested first, so the controller is looked up only when the popup is already
    // registered.
    EXPECT_FALSE(registry().IsRegistered(UITAG::ImagePopup) && registry().GetController(UITAG::ImagePopup)->IsShow());
    Bubble& image = Draw(NodeType::Image, 2001006, 0, "Cafe");
    image.OnClickPicture();
    EXPECT_TRUE(registry().GetController(UITAG::ImagePopup)->IsShow());
    image.OnClickAvatar();
    EXPECT_TRUE(registry().GetController(UITAG::Profile_Popup)->IsShow());
}

TEST_F(MessageBubbleTest, MentionsFillThePlaceholdersWithColouredNames) {
    // The tag list holds account ids. Id 2001003 becomes that account's name, wrapped in colour
    // markup inside the label's text.
    Bubble& b = Draw(NodeType::Text, 2001007, 50105009, "None", {2001003});
    EXPECT_EQ(PartGet<engine::ui::Label>(b, "TextBackground/Text").text(), "matchmaker temple first. <color=#0c85a8>Wemble</color> is coming too");
}

}  // namespace
}  // namespace game::test
