// The conversation screen: opening a room (the last thirty entries, older pages on a pull), the
// reveal of new entries with its typing pauses in both pacing modes, the like, the options panel,
// the slide in and the swipe to close.
#include "ChatScreenTest.h"
#include "../widgets/Parts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/chat/UIMessage.h"
#include "game/screens/chat/UIMessageComponent.h"
#include "game/screens/chat/UIMessageList.h"
#include "game/screens/chat/UIMessageListComponent.h"

namespace game::test {
namespace {

struct ConversationTest : ChatScreenTest {
    UIMessage& Talk() { return *registry().GetController<UIMessage>(UITAG::Message); }
    void Open(const std::shared_ptr<MessageData>& room) {
        Talk().Show();
        Talk().SetTalk(room);
    }
    float X() { return Talk().gameObject().rect().anchoredPosition.x; }
    // A choice node of `room` with the text `tid` (an image choice when `picture` is given).
    MessageNodePtr Choice(const std::shared_ptr<MessageData>& room, std::int32_t tid, int index, const char* picture = nullptr) {
        return std::make_shared<MessageNode>(picture ? NodeType::Image : NodeType::Text, 40101, 40101100 + index, tid,
                                             2001001, picture ? picture : "None", std::vector<std::int32_t>{},
                                             room->ChatRoomID, index);
    }
    void OfferChoices(const std::shared_ptr<MessageData>& room, std::vector<MessageNodePtr> choices) {
        room->CurrentNode->NodeStatus = NodeStatus::WatiForChoice;
        room->CurrentNode->FollowingChoices = std::move(choices);
    }
};

TEST_F(ConversationTest, OpensOnTheLastThirtyEntriesAndLoadsOlderOnesAbove) {
    auto room = AddRoom(2001005, 45, 2001005);
    room->SetRead();
    Open(room);
    Frames(30);
    EXPECT_EQ(Talk().bubbles().size(), 30u);
    EXPECT_EQ(Talk().firstShownIndex(), 15);
    EXPECT_EQ(PartGet<engine::ui::Label>(Talk(), "Header/AccountName").text(), "Dask");
    EXPECT_FLOAT_EQ(PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").verticalNormalizedPosition(), 0) << "all read: at the bottom";
    EXPECT_FALSE(Talk().optionsOpen());

    // Pulled past the top and released: entries 0 to 14 come above.
    PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").SetVerticalNormalizedPosition(1.1f);
    Talk().OnDragEnd(0);
    EXPECT_TRUE(Talk().adjustingAfterExpand());
    PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").SetVerticalNormalizedPosition(1.0f);
    PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").StopMovement();
    Frames(1);
    EXPECT_FALSE(Talk().adjustingAfterExpand());
    EXPECT_EQ(Talk().bubbles().size(), 45u);
    EXPECT_EQ(Talk().firstShownIndex(), 0);
    const auto& bubbles = Talk().bubbles();
    EXPECT_EQ(bubbles.front().history, 0);
    EXPECT_EQ(bubbles[15].history, 15);
    EXPECT_TRUE(bubbles.front().showName) << "the oldest bubble shows the name";
    EXPECT_FALSE(bubbles[1].showName);
    EXPECT_FALSE(bubbles[15].showName) << "the old page joins the group below it";
    // The list stays put: the entry that was at the top of the view still is.
    Frames(1);
    ASSERT_NE(Talk().bubbleAt(15), nullptr) << "drawn: it is in view";
    EXPECT_FALSE(PartOf(*Talk().bubbleAt(15), "Name").activeSelf());
}

TEST_F(ConversationTest, OpensAtTheFirstUnreadEntryAndOffersTheChoicesOnThePanelUnderTheNewestLine) {
    auto room = AddRoom(2001007, 12, 2001007);
    for (int i = 0; i < 4; ++i) room->HistoryMessage[i].Read = true;
    OfferChoices(room, {Choice(room, 50102101, 0), Choice(room, 50102102, 1)});
    Open(room);
    EXPECT_EQ(Talk().firstUnreadIndex(), 4);
    Frames(40);
    EXPECT_TRUE(Talk().optionsOpen());
    ASSERT_EQ(Talk().options().size(), 2u);
    EXPECT_TRUE(PartOf(Talk(), "Body/OptionLayout/OptionContent").activeSelf());
    EXPECT_FALSE(PartOf(Talk(), "Body/OptionLayout/ImageOptionContent").activeSelf());
    EXPECT_FLOAT_EQ(PartGet<engine::ui::Image>(Talk(), "Body/OptionLayout/TalkLayoutBackground").color.a, 1);
    const float optionHeight = engine::ui::RectSize(*Talk().options()[0]).y;
    const float panel = 30 + 2 * (optionHeight + 30);
    EXPECT_FLOAT_EQ(PartOf(Talk(), "Body/OptionLayout").rect().anchoredPosition.y, panel);
    EXPECT_FLOAT_EQ(engine::ui::RectSize(PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").gameObject()).y, 1540 - panel);
    auto* label = Talk().options()[0]->Find("Text")->GetComponent<engine::ui::Label>();
    EXPECT_EQ(label->text(), "camels are very hydrated, thank you");
    EXPECT_FLOAT_EQ(engine::ui::RectSize(*Talk().options()[0]).x, engine::ui::RectSize(label->gameObject()).x + 80);
    // With the answers up the list shows its end, the line they answer, above the panel.
    EXPECT_FLOAT_EQ(PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").verticalNormalizedPosition(), 0);

    // Picture choices come as pictures.
    OfferChoices(room, {Choice(room, 0, 0, "Cafe"), Choice(room, 0, 1, "Food")});
    Talk().SetOptions(room->GetOptions());
    Frames(20);
    EXPECT_TRUE(PartOf(Talk(), "Body/OptionLayout/ImageOptionContent").activeSelf());
    EXPECT_FALSE(PartOf(Talk(), "Body/OptionLayout/OptionContent").activeSelf());
    ASSERT_EQ(Talk().options().size(), 2u);
    EXPECT_EQ(Talk().options()[1]->Find("Picture")->GetComponent<engine::ui::Image>()->sprite.path, "MessageImage/Food");
}

// Frame numbers at which the bubble count grew and the typing indicator came and went.
struct Timeline {
    std::vector<int> bubble, typingOn, typingOff;
};

Timeline Record(ConversationTest& t, UIMessage& talk, int frames) {
    Timeline line;
    std::size_t count = talk.bubbles().size();
    bool typing = false;
    for (int f = 1; f <= frames; ++f) {
        t.Frames(1);
        if (talk.bubbles().size() > count) line.bubble.push_back(f);
        count = talk.bubbles().size();
        if (PartOf(talk, "Body/MessageScrollview/MessageContent/TypingText").activeSelf() != typing) (typing ? line.typingOff : line.typingOn).push_back(f);
        typing = PartOf(talk, "Body/MessageScrollview/MessageContent/TypingText").activeSelf();
    }
    return line;
}

TEST_F(ConversationTest, TheRevealPausesWithTheTypingIndicatorWhenWaitingIsOn) {
    EXPECT_FLOAT_EQ(UIMessage::TypingSeconds(12), 0.8f);
    EXPECT_FLOAT_EQ(UIMessage::TypingSeconds(300), 6.0f);
    player().gameData->MessageWaiting = true;
    auto room = AddRoom(2001002, 2, 2001002);
    Open(room);
    Frames(30);
    // The answer and two replies arrive; "hey designer~" has 13 characters: 0.8 s of typing.
    room->AddToHistory(NodeType::Text, 2001001, 50103101, std::string("None"), {});
    room->AddToHistory(NodeType::Text, 2001002, 50103001, std::string("None"), {});
    room->AddToHistory(NodeType::Text, 2001002, 50103001, std::string("None"), {});
    Talk().StartRoutine(Talk().DelayShowTalk(room));
    EXPECT_TRUE(Talk().revealing());
    Talk().OnClickLike();
    EXPECT_EQ(room->HistoryMessage.size(), 5u) << "a like during the reveal is ignored";

    const Timeline line = Record(*this, Talk(), 600);
    ASSERT_EQ(line.bubble.size(), 3u);
    EXPECT_NEAR(line.bubble[0], 9, 1) << "the echo after 0.1 s";
    ASSERT_EQ(line.typingOn.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const int pause = line.typingOn[k] - line.bubble[k];
        EXPECT_GE(pause, 72 - 1) << "0.8 to 1.2 s after each bubble";
        EXPECT_LE(pause, 108 + 2);
        EXPECT_NEAR(line.bubble[k + 1] - line.typingOn[k], 72, 2) << "typing for 0.8 s";
    }
    EXPECT_FALSE(Talk().revealing());
    EXPECT_FALSE(PartOf(Talk(), "Body/MessageScrollview/MessageContent/TypingText").activeSelf());

    Talk().OnClickLike();
    EXPECT_EQ(room->HistoryMessage.back().Frame, NodeType::Like);
    EXPECT_EQ(Talk().bubbles().back().frameType(), NodeType::Like);
}

TEST_F(ConversationTest, WithWaitingOffEachReplyHasATenthOfASecondOfTyping) {
    auto room = AddRoom(2001002, 1, 2001002);
    Open(room);
    Frames(30);
    room->AddToHistory(NodeType::Text, 2001001, 50103101, std::string("None"), {});
    room->AddToHistory(NodeType::Text, 2001002, 50103005, std::string("None"), {});
    room->AddToHistory(NodeType::Text, 2001002, 50103007, std::string("None"), {});
    Talk().StartRoutine(Talk().DelayShowTalk(room));
    const Timeline line = Record(*this, Talk(), 90);
    ASSERT_EQ(line.bubble.size(), 3u);
    ASSERT_FALSE(line.typingOn.empty());
    EXPECT_LE(line.bubble[0], 1) << "the echo at the end of the frame";
    EXPECT_LE(line.typingOn[0], line.bubble[0] + 1);
    EXPECT_NEAR(line.bubble[1] - line.bubble[0], 9, 1) << "0.1 s of typing, no pause";
    EXPECT_NEAR(line.bubble[2] - line.bubble[1], 9, 1);
}

TEST_F(ConversationTest, LinesAreReadAsTheyAreShownAndAReadCutShortLeavesTheRestUnread) {
    player().gameData->MessageWaiting = true;
    auto room = AddRoom(2001002, 2, 2001002);
    EXPECT_EQ(room->GetUnreadCount(), 2);
    Open(room);
    EXPECT_EQ(room->GetUnreadCount(), 0) << "what the room opens with is shown";
    Frames(30);
    // The answer (the player's own: read from the start) and three replies arrive.
    room->AddToHistory(NodeType::Text, 2001001, 50103101, std::string("None"), {});
    EXPECT_TRUE(room->HistoryMessage.back().Read);
    for (int i = 0; i < 3; ++i) room->AddToHistory(NodeType::Text, 2001002, 50103001, std::string("None"), {});
    EXPECT_EQ(room->GetUnreadCount(), 3);
    Talk().StartRoutine(Talk().DelayShowTalk(room));
    for (int f = 0; f < 600 && Talk().bubbles().size() < 4; ++f) Frames(1);
    ASSERT_EQ(Talk().bubbles().size(), 4u);
    EXPECT_EQ(room->GetUnreadCount(), 2) << "the first reply is read the moment it shows";

    // Closed in the middle of the reveal: the two lines not shown stay unread.
    Talk().Close();
    Frames(30);
    EXPECT_EQ(room->GetUnreadCount(), 2);
    EXPECT_EQ(room->FirstUnreadIndex(), 4u);
    // Opened again, at the first of them; now all of it has been shown.
    Open(room);
    EXPECT_EQ(Talk().firstUnreadIndex(), 4);
    EXPECT_EQ(room->GetUnreadCount(), 0);
}

TEST_F(ConversationTest, SlidesInAndClosesOnASwipeRight) {
    auto room = AddRoom(2001002, 3, 2001002);
    registry().ShowUI(UITAG::MessageList);
    Frames(2);
    Open(room);
    Frames(1);
    EXPECT_GT(X(), 0) << "sliding in from the right";
    Talk().OnPressBackButton();
    Frames(25);
    EXPECT_TRUE(Talk().IsShow()) << "the back key does nothing during the slide-in";
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(registry().CheckCurrentUI(), &Talk());

    // Less than 40 % slides back.
    Talk().OnDragMove({400, 0}, true);
    EXPECT_FALSE(PartGet<engine::ui::ScrollRect>(Talk(), "Body/MessageScrollview").enabled()) << "scrolling is off during a horizontal drag";
    Talk().OnDragEnd(3);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(Talk().IsShow());
    Talk().OnDragMove({-50, 0}, true);
    EXPECT_FLOAT_EQ(X(), 0) << "never left of its place";
    Talk().OnDragMove({0, 300}, false);
    EXPECT_FLOAT_EQ(X(), 0) << "a vertical drag scrolls";

    // A fast flick near x = 0 closes it, marks the room read and refreshes the list beneath.
    Talk().OnDragMove({20, 0}, true);
    Talk().OnDragEnd(150);
    Frames(25);
    EXPECT_FALSE(Talk().IsShow());
    EXPECT_FALSE(room->IsMessageUnread());
    EXPECT_EQ(registry().CheckCurrentUI(), registry().GetController(UITAG::MessageList));
    auto* list = registry().GetController<UIMessageList>(UITAG::MessageList);
    EXPECT_FALSE(PartOf(*list->rowOf(*room), "Unread").activeSelf());

    // Opened again while it slides out: it comes back in and is the top screen.
    Open(room);
    Frames(25);
    Talk().Close();
    Frames(5);
    Open(room);
    Frames(25);
    EXPECT_TRUE(Talk().IsShow());
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(registry().CheckCurrentUI(), &Talk());
    EXPECT_EQ(Talk().bubbles().size(), 3u);

    // A slow swipe to 40 % of the width closes it too.
    Talk().OnDragMove({432, 0}, true);
    Talk().OnDragEnd(2);
    Frames(25);
    EXPECT_FALSE(Talk().IsShow());
}

}  // namespace
}  // namespace game::test
