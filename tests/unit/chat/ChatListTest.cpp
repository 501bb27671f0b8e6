// The chat list: paging ten rooms at a time (button and pull), rows in the list's order, the
// preview of the last entry by its kind, and the unread badge.
#include "ChatScreenTest.h"
#include "../widgets/Parts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/chat/UIMessageList.h"
#include "game/screens/chat/UIMessageListComponent.h"

namespace game::test {
namespace {

struct ChatListTest : ChatScreenTest {
    UIMessageList& List() { return *registry().GetController<UIMessageList>(UITAG::MessageList); }
    // The shown rows, top to bottom.
    std::vector<UIMessageListComponent*> Rows() {
        std::vector<UIMessageListComponent*> rows;
        engine::Object& root = PartOf(List(), "TalkLayer/Scroll/ListRoot");
        // The ReadMore button is a child of ListRoot too; it has no row component, so it is not
        // counted. Rows that are switched off are left out as well.
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            auto* row = root.child(i)->GetComponent<UIMessageListComponent>();
            if (row && root.child(i)->activeSelf()) rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ChatListTest, WithoutRoomsOnlyTheEmptyTextShows) {
    List().Show();
    Frames(2);
    EXPECT_TRUE(PartGet<engine::ui::Label>(List(), "NoMessageText").gameObject().activeSelf());
    EXPECT_FALSE(PartOf(List(), "TalkLayer").activeSelf());
}

TEST_F(ChatListTest, TwentyFiveRoomsPageByTenWithTheButtonAndByOnePullPastTheBottom) {
    // The ids repeat after ten rooms, so several rooms share one id, and each of them still has to
    // get its own row.
    for (int i = 0; i < 25; ++i) AddRoom(2001002 + i % 10, 1);
    List().Show();
    Frames(2);
    EXPECT_EQ(Rows().size(), 10u);
    EXPECT_TRUE(PartGet<engine::ui::Button>(List(), "TalkLayer/Scroll/ListRoot/ReadMore").gameObject().activeSelf());
    // The button has to stay the last child, below the rows.
    EXPECT_EQ(PartGet<engine::ui::Button>(List(), "TalkLayer/Scroll/ListRoot/ReadMore").gameObject().GetSiblingIndex(), PartOf(List(), "TalkLayer/Scroll/ListRoot").childCount() - 1);
    EXPECT_EQ(Rows().front()->room(), player().gameData->MessageList.front()) << "the list's order";

    // The new page is there as soon as the click returns; no frame has to run first.
    PartGet<engine::ui::Button>(List(), "TalkLayer/Scroll/ListRoot/ReadMore").onClick.Invoke();
    EXPECT_EQ(Rows().size(), 20u);
    // Pulled past the bottom: one page, however many frames it stays pulled.
    PartGet<engine::ui::ScrollRect>(List(), "TalkLayer/Scroll").SetVerticalNormalizedPosition(-0.2f);
    PartGet<engine::ui::ScrollRect>(List(), "TalkLayer/Scroll").StopMovement();
    Frames(1);
    EXPECT_EQ(Rows().size(), 25u);
    EXPECT_FALSE(PartGet<engine::ui::Button>(List(), "TalkLayer/Scroll/ListRoot/ReadMore").gameObject().activeSelf());
    // The count grows by whole pages and is not cut to the number of rooms: 10 + 10 + 10 is 30,
    // though only 25 rows exist.
    EXPECT_EQ(List().shownCount(), 30);
    Frames(3);
    EXPECT_EQ(List().shownCount(), 30) << "no second page while the list stays pulled";
}

TEST_F(ChatListTest, PreviewAndBadgeFollowTheRoom) {
    // Rooms are appended, so the order of creation here is the row number below: text 0, image 1,
    // sticker 2, period 3, like 4, mention 5, waiting 6, read 7.
    auto text = AddRoom(2001007, 1);
    auto image = AddRoom(2001006, 1);
    image->AddToHistory(NodeType::Image, 2001006, 0, std::string("Cafe"), {});
    auto sticker = AddRoom(2001002, 1);
    sticker->AddToHistory(NodeType::Sticker, 2001002, 0, std::string("Sticker_CapybaraHi"), {});
    auto period = AddRoom(2002002, 1);
    period->AddToHistory(NodeType::Period, 2001004, 0, std::string("None"), {});
    auto like = AddRoom(2001004, 1);
    like->AddToHistory(NodeType::Like, 2001001, 0, std::string(), {});
    // Made without entries, so that the mention is the only line of the room.
    auto mention = AddRoom(2002001, 0);
    mention->AddToHistory(NodeType::Text, 2001007, 50105009, std::string("None"), {2001003});
    // Read through, but waiting for an answer: the badge shows 1.
    auto waiting = AddRoom(2001005, 2);
    waiting->SetRead();
    // SetRead leaves no unread line, so the 1 on this badge can come only from the open choice. It
    // takes both the waiting status and a following choice to set that up.
    waiting->CurrentNode->NodeStatus = NodeStatus::WatiForChoice;
    waiting->CurrentNode->FollowingChoices.push_back(std::make_shared<MessageNode>(
        NodeType::Text, 40106, 40106101, 50106101, 2001001, "None", std::vector<std::int32_t>{}, 2001005, 0));
    auto read = AddRoom(2001003, 3);
    read->SetRead();

    List().Show();
    Frames(2);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    auto preview = [&](int k) { return PartGet<engine::ui::Label>(*rows[k], "PreviewContent").text(); };
    EXPECT_EQ(preview(0), "Received.");
    EXPECT_EQ(preview(1), "[Photo]");
    EXPECT_EQ(preview(2), "[Sticker]");
    EXPECT_EQ(preview(3), "") << "a period separator gives no preview";
    EXPECT_EQ(preview(4), "<sprite name=EM22>");
    // Only the start is compared, because the end of this text is cut off. The account id 2001003
    // given with the entry shows up in the preview as a coloured name.
    EXPECT_EQ(preview(5).rfind("matchmaker temple first. <color=#0c85a8>Wemble</color>", 0), 0u) << preview(5);
    // A preview longer than its row is cut to fit, with an ellipsis.
    const float width = engine::ui::RectSize(PartGet<engine::ui::Label>(*rows[5], "PreviewContent").gameObject()).x;
    EXPECT_LE(PartGet<engine::ui::Label>(*rows[5], "PreviewContent").preferredWidth(), width);
    // The ellipsis takes three bytes in UTF-8, hence the last three bytes of the string.
    EXPECT_EQ(preview(5).substr(preview(5).size() - 3), "\u2026");
    EXPECT_EQ(PartGet<engine::ui::Label>(*rows[0], "Account").text(), "Zorbo");
    EXPECT_EQ(PartGet<engine::ui::Label>(*rows[0], "Unread/UnreadCount").text(), "1");
    EXPECT_TRUE(PartGet<engine::ui::Image>(*rows[1], "Unread").gameObject().activeSelf());
    // Two unread lines: the text that AddRoom put in and the image added after it.
    EXPECT_EQ(PartGet<engine::ui::Label>(*rows[1], "Unread/UnreadCount").text(), "2");
    // The row's own background follows the unread state too: unreadColor while something is
    // unread, white for the room that is read through, as row 7 shows.
    EXPECT_EQ(rows[1]->gameObject().GetComponent<engine::ui::Image>()->color, rows[1]->unreadColor());
    EXPECT_TRUE(PartGet<engine::ui::Image>(*rows[6], "Unread").gameObject().activeSelf());
    EXPECT_EQ(PartGet<engine::ui::Label>(*rows[6], "Unread/UnreadCount").text(), "1") << "read through, waiting for a choice";
    EXPECT_FALSE(PartGet<engine::ui::Image>(*rows[7], "Unread").gameObject().activeSelf());
    EXPECT_EQ(rows[7]->gameObject().GetComponent<engine::ui::Image>()->color, (engine::ui::Color{1, 1, 1, 1}));

    // The room that becomes the most recently active moves to the first row.
    auto& list = player().gameData->MessageList;
    // The rotation takes the last room to the front and moves the others down by one, so `read`
    // becomes the first. The list on screen follows when UpdatePage runs.
    std::rotate(list.begin(), list.end() - 1, list.end());
    List().UpdatePage();
    EXPECT_EQ(Rows().front()->room(), read);
}

TEST_F(ChatListTest, TheBadgeCountsTheLinesOfOthersNotYetShown) {
    // As an older save holds it: three lines, the player's answer among them, none read.
    auto room = AddRoom(2001002, 0);
    for (std::int32_t account : {2001002, 2001001, 2001002}) {
        History h(NodeType::Text, account, 50101002, std::string("None"), {});
        // Pushed in directly, because AddToHistory would mark the player's line as read at once
        // and the older state could not be built.
        room->HistoryMessage.push_back(h);
    }
    EXPECT_EQ(room->GetUnreadCount(), 2) << "the player's own line is never unread";
    // The index counts entries of the whole history, the player's own included, while the unread
    // count leaves those out.
    EXPECT_EQ(room->FirstUnreadIndex(), 0u);
    // Shown up to the answer: everything before it is read too.
    EXPECT_TRUE(room->SetShown(1));
    EXPECT_FALSE(room->SetShown(1)) << "nothing new";
    // SetShown takes the index of the last entry shown, so 1 covers entries 0 and 1. Entry 2 is
    // the one left, which gives a count of 1 and a first unread index of 2.
    EXPECT_EQ(room->GetUnreadCount(), 1);
    EXPECT_EQ(room->FirstUnreadIndex(), 2u);
    List().Show();
    Frames(2);
    EXPECT_EQ(PartGet<engine::ui::Label>(*Rows()[0], "Unread/UnreadCount").text(), "1");
    EXPECT_TRUE(room->SetShown(99)) << "past the end: all of it";
    // With nothing unread the index equals the number of entries, one past the last, so it must
    // not be used to look up an entry without a check.
    EXPECT_EQ(room->FirstUnreadIndex(), 3u);
    EXPECT_FALSE(room->IsMessageUnread());
    // A new line of the player's is read from the start; one of another account is not.
    room->AddToHistory(NodeType::Text, 2001001, 50101002, std::string("None"), {});
    EXPECT_FALSE(room->IsMessageUnread());
    room->AddToHistory(NodeType::Text, 2001002, 50101002, std::string("None"), {});
    EXPECT_EQ(room->GetUnreadCount(), 1);
}

TEST_F(ChatListTest, ARoomThatEndsWithSomeoneLeavingPreviewsItsLastLine) {
    auto left = AddRoom(2002002, 1);
    // What follows the text here is no message, so the preview has to go back past the period and
    // both Leave entries to find the line to show.
    left->AddPeriod(*left->CurrentNode);
    left->AddToHistory(NodeType::Leave, 2001004, 0, std::string("None"), {});
    left->AddToHistory(NodeType::Leave, 2001003, 0, std::string("None"), {});
    auto nothingElse = AddRoom(2002001, 0);
    nothingElse->AddToHistory(NodeType::Leave, 2001004, 0, std::string("None"), {});
    List().Show();
    Frames(2);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(PartGet<engine::ui::Label>(*rows[0], "PreviewContent").text(), "Received.");
    // No line comes before the Leave entry in this room, so the preview stays empty.
    EXPECT_EQ(PartGet<engine::ui::Label>(*rows[1], "PreviewContent").text(), "");
}

}  // namespace
}  // namespace game::test
