// Trigger dispatch: rules in table order and depth first, flags once, specials, posts, the
// interaction flows of the newsfeed, and cycles in the rules.
#include "StoryTestSupport.h"

#include "game/save/SaveFormat.h"
#include "game/save/proto/save.pb.h"

namespace game::test {
namespace {

// Starts each test from a new progress and an empty trigger table, so only rules added with Rule
// can fire. The other loaded tables stay, because posts such as 3010100 are looked up there.
struct TriggerTest : StoryTest {
    void SetUp() override {
        player().gameData = std::make_unique<GameData>();
        tables()._TriggerTable.clear();
    }
    // Adds one row that reads: when onType with onId happens, set off targetType with target. Rows
    // fire in the order in which these tests add them, which is also the order of their ids.
    void Rule(std::int32_t id, TriggerType onType, std::int32_t onId, TriggerType targetType, std::int32_t target) {
        TriggerTableData row;
        row.Id = id;
        row.TriggerType = onType;
        row.TriggerID = onId;
        row.TargetType = targetType;
        row.TargetID = target;
        tables()._TriggerTable.Set(id, row);
    }
    GameData& data() { return *player().gameData; }
    // The keys come back in the order in which the flags were recorded, which lets a test see
    // which dispatch finished first.
    std::vector<std::int32_t> FlagOrder() { return data().Flags.Keys(); }
    // The list holds the newest post first, so the ids read backwards in time.
    std::vector<std::int32_t> PostIds() {
        std::vector<std::int32_t> ids;
        for (const auto& p : data().PostList) ids.push_back(p->ID);
        return ids;
    }
};

TEST_F(TriggerTest, AFlagsRulesFireOnceAndBeforeItIsRecorded) {
    Rule(1, TriggerType::FLAG, 50, TriggerType::FLAG, 60);
    Rule(2, TriggerType::FLAG, 60, TriggerType::POST, 3010400);
    // Flag 50 runs rule 1 before it is recorded. That raises 60, which runs rule 2, adds the post
    // and is recorded; only then is 50 recorded, hence 60 before 50.
    player().InvokeFlag(50);
    EXPECT_EQ(PostIds(), (std::vector<std::int32_t>{3010400}));
    EXPECT_EQ(FlagOrder(), (std::vector<std::int32_t>{60, 50}));
    // The flag is recorded by now, so a second call stops before its rules and adds no post.
    player().InvokeFlag(50);
    EXPECT_EQ(PostIds().size(), 1u);
    EXPECT_TRUE(player().GetFlag(60));
    EXPECT_FALSE(player().GetFlag(61));
}

TEST_F(TriggerTest, RulesOfOneEventFireInTableOrderDepthFirst) {
    Rule(1, TriggerType::SPECIAL, 10000050, TriggerType::POST, 3010100);
    Rule(2, TriggerType::POST, 3010100, TriggerType::FLAG, 70);
    Rule(3, TriggerType::SPECIAL, 10000050, TriggerType::POST, 3010400);
    // Rule 1 adds 3010100, and that post's own rule 2 sets flag 70. Rule 3 then adds 3010400 in
    // front of it, so the later post stands first in the list.
    player().InvokeSpecial(10000050);
    EXPECT_EQ(PostIds(), (std::vector<std::int32_t>{3010400, 3010100}));
    EXPECT_EQ(FlagOrder(), (std::vector<std::int32_t>{70}));
}

TEST_F(TriggerTest, SpecialIds) {
    Rule(1, TriggerType::SPECIAL, 10000120, TriggerType::FLAG, 1);
    Rule(2, TriggerType::SPECIAL, 10000121, TriggerType::FLAG, 2);
    Rule(3, TriggerType::SPECIAL, 10000601, TriggerType::FLAG, 3);
    Rule(4, TriggerType::SPECIAL, 123456789, TriggerType::FLAG, 4);
    // An id may do something besides firing its rules: 10000121 only fires its rule, while
    // 10000120 also sets NextDay.
    player().InvokeSpecial(10000121);
    EXPECT_FALSE(data().NextDay);
    EXPECT_TRUE(player().GetFlag(2));
    player().InvokeSpecial(10000120);
    EXPECT_TRUE(data().NextDay);
    EXPECT_TRUE(player().GetFlag(1));
    // This id switches on the dating app and does not reach its rule, so flag 3 stays unset. The
    // rule of 123456789 does not fire either.
    player().InvokeSpecial(10000601);
    EXPECT_TRUE(data().isDatingApp);
    EXPECT_FALSE(player().GetFlag(3));
    player().InvokeSpecial(123456789);
    EXPECT_FALSE(player().GetFlag(4));
    // The four calls together report a single analytics event.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "Week");
    EXPECT_EQ(analytics.events[0].params, (std::vector<std::pair<std::string, std::string>>{{"Select", "21"}}));
}

TEST_F(TriggerTest, InsertingAPostAgainStartsItOverWithASecondNotification) {
    player().InsertPost(3010100);
    auto post = data().PostList[0];
    // Every mark a reader can leave is set first, so that the checks after the second insertion
    // can tell a fresh post from the old one moved to the front.
    post->IsLike = post->FirstLike = post->IsRead = true;
    post->SetVote(3);
    post->SetEmojiImage("RedHeart");
    player().InsertPost(3010400);
    player().InsertPost(3010100);
    EXPECT_EQ(PostIds(), (std::vector<std::int32_t>{3010100, 3010400}));
    const auto& fresh = *data().PostList[0];
    EXPECT_FALSE(fresh.IsLike || fresh.FirstLike || fresh.IsRead);
    EXPECT_EQ(fresh.VoteID, 0);
    EXPECT_FALSE(fresh.EmojiFileName);
    // Three insertions give three notifications although only two posts remain. Notifications are
    // appended, so the latest is at index 2, unlike posts, which go in at the front.
    ASSERT_EQ(data().Notifications.size(), 3u);
    const auto& n = *data().Notifications[2];
    EXPECT_EQ(n.Type, NotificationType::Post);
    EXPECT_EQ(n.AccountID, 2003002);
    EXPECT_EQ(n.TextID, 83010100);
    EXPECT_EQ(n.Tags, data().PostList[0]->TagName());
    EXPECT_EQ(n.PostID, 3010100);
    EXPECT_TRUE(n.IsNew);
    EXPECT_TRUE(player().isPostDataDirty);
    EXPECT_EQ(player().GetPostByID(3010400), data().PostList[1]);
    EXPECT_EQ(player().GetPostByID(1), nullptr);
    // The account wrote only 3010100, and inserting it twice must not leave two copies.
    EXPECT_EQ(player().GetPostsByAccountID(2003002).size(), 1u);
}

TEST_F(TriggerTest, APlayersPostOnlyWaitsAndAMissingPostIsReported) {
    Rule(1, TriggerType::POST, 3014100, TriggerType::FLAG, 1);
    // A post written by the player is only put aside in PlayerPost: no feed entry, no
    // notification, and its POST rule does not fire yet.
    player().InsertPost(3014100);
    EXPECT_TRUE(data().PostList.empty());
    ASSERT_EQ(data().PlayerPost.size(), 1u);
    EXPECT_TRUE(data().Notifications.empty());
    EXPECT_FALSE(player().GetFlag(1));
    engine::LogCapture log;
    // Post 1234 is in no table. The first rule of flag 9 therefore ends in a log entry, and the
    // second one shows that dispatch goes on after it.
    Rule(2, TriggerType::FLAG, 9, TriggerType::POST, 1234);
    Rule(3, TriggerType::FLAG, 9, TriggerType::FLAG, 10);
    player().InvokeFlag(9);
    EXPECT_TRUE(log.Contains("Empty NewsfeedData, ID:1234"));
    EXPECT_TRUE(player().GetFlag(10)) << "the other rules still fire";
    // Publishing the waiting post is what puts it in the feed and fires its POST rule, so flag 1
    // is set only now.
    player().InsertPlayerPost(data().PlayerPost[0]);
    EXPECT_EQ(PostIds(), (std::vector<std::int32_t>{3014100}));
    EXPECT_TRUE(player().GetFlag(1));
}

TEST_F(TriggerTest, ACycleOfRulesIsSkippedWithItsRuleIds) {
    Rule(19000001, TriggerType::FLAG, 50, TriggerType::FLAG, 51);
    Rule(19000002, TriggerType::FLAG, 51, TriggerType::FLAG, 50);  // back to 50, not yet recorded
    Rule(19000003, TriggerType::POST, 3010100, TriggerType::SPECIAL, 10000070);
    Rule(19000004, TriggerType::SPECIAL, 10000070, TriggerType::POST, 3010100);
    Rule(19000005, TriggerType::SPECIAL, 10000070, TriggerType::FLAG, 80);
    engine::LogCapture log;
    // Flag 50 raises 51, whose rule leads back to 50. Since 50 is recorded only after its rules,
    // the recorded flags alone could not stop the loop; the dispatcher has to know which events
    // are still running.
    player().InvokeFlag(50);
    EXPECT_EQ(FlagOrder(), (std::vector<std::int32_t>{51, 50}));
    EXPECT_TRUE(log.Contains(
        "Trigger cycle: rules 19000001 -> 19000002 lead back to FLAG 50, which is still being dispatched; rule "
        "19000002 skipped"));
    // The post fires the special, whose first rule would insert the same post again. Skipping just
    // that rule leaves one notification instead of two, and the next rule still sets flag 80.
    player().InsertPost(3010100);
    EXPECT_EQ(PostIds(), (std::vector<std::int32_t>{3010100}));
    EXPECT_EQ(data().Notifications.size(), 1u);
    EXPECT_TRUE(player().GetFlag(80)) << "the rest of the chain still runs";
    EXPECT_TRUE(log.Contains("rules 19000003 -> 19000004 lead back to POST 3010100"));
    // One error for each of the two cycles, so a skipped rule is not reported again on the way
    // out.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(TriggerTest, InteractionFlowsRunOnlyDuringGameplay) {
    ASSERT_TRUE(ink().InitNewStory(ReadStory("Week01"), std::nullopt, "Week01"));
    ink().ProcessLoadedStory();
    ink().StartFromHead();
    player().InsertPost(3010150);  // declares Post3010150, but there is no game controller in Gameplay
    // Pending flows are keyed by kind and id. Outside Gameplay the entry stays, so the flow is
    // delayed and not lost.
    EXPECT_EQ(ink().StorySaveData->InteractionTriggerDict->count({SideFlow::Post, 3010150}), 1u);
    EXPECT_EQ(Room(2001002), nullptr);
    InGameplay();
    // The same post is inserted again, now in Gameplay: its flow opens the room and the pending
    // entry is removed.
    player().InsertPost(3010150);
    ASSERT_NE(Room(2001002), nullptr);
    EXPECT_EQ(Room(2001002)->CurrentNode->Text, "Tavo: nice poll");
    EXPECT_EQ(ink().StorySaveData->InteractionTriggerDict->count({SideFlow::Post, 3010150}), 0u);
    Rule(1, TriggerType::VOTE, 3010153, TriggerType::FLAG, 5);
    // One vote does two things: it fires the table rule that sets flag 5 and runs the story's own
    // flow, which brings the reply.
    player().OnSelectVote(3010153);
    EXPECT_TRUE(player().GetFlag(5));
    EXPECT_EQ(Room(2002001)->CurrentNode->Text, "Ama: I saw that.");
}

TEST_F(TriggerTest, AVoteAfterARestoreBringsTheSameReplyUnlessTheSaveIsOlder) {
    player().InitNewMessage();
    InGameplay();
    // The story state must be copied into the progress before writing, or the saved bytes would
    // lack the pending triggers.
    data().StorySaveData = ink().SaveStory();
    const std::string saved = SaveFormat::WriteBytes(data());
    // what a build that did not keep the pending triggers wrote: the same without them
    velmora::save::GameData message;
    ASSERT_TRUE(message.ParseFromString(saved));
    // Without this check the two saves could be equal and the older case would prove nothing.
    ASSERT_GT(message.storysavedata().interactiontriggerdict_size(), 0);
    message.mutable_storysavedata()->clear_interactiontriggerdict();
    const std::string older = message.SerializeAsString();

    for (const auto& [bytes, answers] : {std::pair{saved, true}, std::pair{older, false}}) {
        SCOPED_TRACE(answers ? "a save with the pending triggers" : "an older save");
        auto read = SaveFormat::ReadBytes(bytes);
        ASSERT_TRUE(read.data) << read.error;
        // The progress is put in place first, as LoadMessage restores the story from it.
        player().SetGameData(std::make_unique<GameData>(std::move(*read.data)));
        player().LoadMessage();
        player().OnSelectVote(3010153);
        const auto ama = Room(2002001);
        // (the family room waits on an answer: the reply waits behind it)
        bool replied = false;
        // A missing room counts as no reply, since the loop then runs over an empty list.
        for (const auto& node : ama ? ama->WaitingNodes : std::vector<MessageNodePtr>{}) {
            replied |= node->Text == "Ama: I saw that.";
        }
        EXPECT_EQ(replied, answers);
        // a trigger fires once: the next save holds it no more
        if (answers) {
            EXPECT_EQ(ink().StorySaveData->InteractionTriggerDict->count({SideFlow::Vote, 3010153}), 0u);
        }
    }
}

}  // namespace
}  // namespace game::test
