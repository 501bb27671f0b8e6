// Lines of other flows meeting a room or a line in progress, on the Units test story: a handler
// that runs another flow inside a line's continue step leaves that line as its own flow made it,
// and a line arriving in a room that waits on the player's choice waits behind the choice.
#include "StoryTestSupport.h"
#include "game/save/SaveSystem.h"

namespace game::test {
namespace {

struct SideFlowTest : StoryTest {
    void SetUp() override {
        LoadStory("Units");
        waiting_ = ink().WaitingCompleteCallbackEvent.Connect(
            [this](InkManager& sender, const auto& args) { player().OnWaitingComplete(sender, args); });
    }
    base::Connection waiting_;
    // Opens (or reaches) the room of the knot's first line, the line continued in a flow of its own.
    std::shared_ptr<MessageData> File(const std::string& knot) {
        const auto nodes = ink().DebugStoryJumpTo(knot, knot);
        player().HandleNewMessage(nodes.front());
        return Room(nodes.front()->ChatRoomID);
    }
    static std::vector<std::int32_t> Texts(const MessageData& room) {
        std::vector<std::int32_t> out;
        for (const History& h : room.HistoryMessage) out.push_back(h.Frame == NodeType::Period ? -h.MessageContent : h.MessageContent);
        return out;
    }
};

TEST_F(SideFlowTest, ALineWhoseContinueReleasesAnotherRoomsLineKeepsItsOwnTextTagsAndFlow) {
    const auto waiting = File("wait_choices");  // room 1 waits on FlagB
    ASSERT_EQ(waiting->CurrentNode->NodeStatus, NodeStatus::WaitForFlow);
    const auto nodes = ink().DebugStoryJumpTo("set_b", "set_b");  // sets FlagB inside its continue step
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0]->Text, "B set");
    EXPECT_EQ(nodes[0]->NodeID, 49000017);
    EXPECT_EQ(nodes[0]->ChatRoomID, 2);
    EXPECT_EQ(nodes[0]->FlowName, "set_b");
    EXPECT_EQ(ink().story->currentFlowName(), "set_b");
    EXPECT_EQ(waiting->CurrentNode->NodeID, 49000005) << "the released line was filed into its own room";
    EXPECT_EQ(waiting->GetOptions().size(), 2u);
}

TEST_F(SideFlowTest, ALineForARoomWaitingOnAChoiceWaitsBehindItAndIsFiledOnceTheChoiceIsMade) {
    const auto room = File("choose");  // room 1 offers Left / Right
    ASSERT_EQ(room->GetOptions().size(), 2u);
    const auto before = Texts(*room);

    File("main");  // a line of another flow for room 1
    File("wait_choices");  // and a second one (it waits on FlagB: it stands, waiting, once filed)
    EXPECT_EQ(room->GetOptions().size(), 2u) << "the pending choice stays";
    EXPECT_EQ(Texts(*room), before) << "nothing filed yet";
    ASSERT_EQ(room->WaitingNodes.size(), 2u);

    // The waiting lines survive a save.
    const auto saved = SaveSystem::DeserializeSaveData(SaveSystem::SerializeSaveData(*player().gameData));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->MessageList.front()->WaitingNodes.size(), 2u);
    EXPECT_EQ(saved->MessageList.front()->WaitingNodes[0]->NodeID, 49000001);

    room->SelectOption(room->GetOptions()[1]);  // Right
    std::vector<std::int32_t> expected = before;
    for (std::int32_t t : {59000021, 59000022, -59000001, 59000001, -59000005, 59000005}) expected.push_back(t);
    EXPECT_EQ(Texts(*room), expected) << "the choice, its flow's line, then each waiting line after a separator, in order";
    EXPECT_TRUE(room->WaitingNodes.empty());
    EXPECT_EQ(room->CurrentNode->NodeID, 49000005);
}

TEST_F(SideFlowTest, AWeekChangeFilesTheLinesStillWaitingBehindAnUnansweredChoice) {
    const auto room = File("choose");
    File("main");
    ASSERT_EQ(room->WaitingNodes.size(), 1u);
    player().gameData->NextDay = true;
    player().AddNextWeekTodoList({});
    EXPECT_TRUE(room->WaitingNodes.empty());
    EXPECT_EQ(room->HistoryMessage.back().MessageContent, 59000001);
}

}  // namespace
}  // namespace game::test
