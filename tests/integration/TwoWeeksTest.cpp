// Two fixture weeks played end to end, headless: a new game, the rooms of week 1 filled, every
// choice answered, posts and flags from the rules, the day ended by the story, the week's to-do
// list handed in and week 2 started with the to-do variables set and an autosave due.
#include "StoryTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "game/save/SaveRecords.h"

namespace game::test {
namespace {

using Ids = std::vector<std::int32_t>;

struct TwoWeeksTest : StoryTest {
    GameData& data() { return *player().gameData; }
    Ids RoomOrder() {
        Ids ids;
        for (const auto& room : data().MessageList) ids.push_back(room->ChatRoomID);
        return ids;
    }
    Ids PostIds() {
        Ids ids;
        for (const auto& p : data().PostList) ids.push_back(p->ID);
        return ids;
    }
    // The text ids of a room's history, with 0 standing for a Period separator.
    Ids History(std::int32_t room) {
        Ids ids;
        for (const auto& h : Room(room)->HistoryMessage) ids.push_back(h.Frame == NodeType::Period ? 0 : h.MessageContent);
        return ids;
    }
    void Answer(std::int32_t room, std::size_t option) {
        const auto options = Room(room)->GetOptions();
        ASSERT_LT(option, options.size()) << "room " << room;
        Room(room)->SelectOption(options[option]);
    }
};

constexpr std::int32_t kFamily = 2002001, kTavo = 2001002, kZorbo = 2001007, kRell = 2001004;

TEST_F(TwoWeeksTest, PlaysTwoWeeksFromANewGame) {
    engine::LogCapture log;
    auto& game = session().Start();
    engine().RunFrame();  // start: tables, no saved game, a new game and week 1

    // ---- week 1 has started, waiting on the loading screen
    EXPECT_EQ(game.gameState(), GameState::Loading);
    EXPECT_EQ(engine().time().targetFrameRate, 90);
    EXPECT_EQ(UIController::Instance()->ShownSinceClear(), (std::vector<UITAG>{UITAG::Loading}));
    EXPECT_EQ(data().StroyDay, 1);
    EXPECT_EQ(data().Language, 10);
    EXPECT_EQ(RoomOrder(), (Ids{kFamily, kTavo, kZorbo})) << "the room of the last first node on top";
    EXPECT_EQ(History(kZorbo), (Ids{50103001, 0, 50103003})) << "the sticker has no text; the unknown line is not kept";
    EXPECT_EQ(Room(kZorbo)->HistoryMessage[1].Frame, NodeType::Sticker);
    EXPECT_EQ(Room(kZorbo)->HistoryMessage[2].Tags, (Ids{kTavo, kRell}));
    EXPECT_EQ(History(kFamily), (Ids{50101001, 50101002})) << "the start line is dropped";
    EXPECT_EQ(Room(kFamily)->CurrentNode->NodeStatus, NodeStatus::WatiForChoice);
    EXPECT_EQ(Room(kFamily)->GetOptions().size(), 3u);
    EXPECT_EQ(Room(kTavo)->GetUnreadCount(), 1);
    // The new game's rule inserted 3010100; the Zorbo line's rule inserted 3010400, whose rule set flag 14000001.
    EXPECT_EQ(PostIds(), (Ids{3010400, 3010100}));
    EXPECT_EQ(data().Flags.Keys(), (Ids{14000001}));
    ASSERT_EQ(data().Notifications.size(), 5u);
    EXPECT_EQ(data().Notifications[1]->PostID, 3010400);
    EXPECT_EQ(data().Notifications[2]->Type, NotificationType::Message);
    EXPECT_EQ(data().Notifications[2]->AccountID, kZorbo);
    EXPECT_EQ(player().AttachedHandlerCount(), 1u);

    // ---- the player confirms the loading screen
    game.SwitchGameState(GameState::Gameplay);
    EXPECT_EQ(UIController::Instance()->ShownSinceClear(),
              (std::vector<UITAG>{UITAG::Loading, UITAG::Main, UITAG::Newsfeed, UITAG::PushNotification}));

    // ---- family: a hidden choice, the Empty bookkeeping line with its achievement, the divert choice
    Answer(kFamily, 1);
    EXPECT_EQ(analytics.events.back().name, "Message");
    EXPECT_EQ(analytics.events.back().params[0].second, "40101102");
    EXPECT_TRUE(player().GetAchievement(1));
    EXPECT_EQ(data().Notifications.back()->Type, NotificationType::Achievement);
    Answer(kFamily, 0);  // tell them: the divert flows reach Rell (a new room) and Zorbo
    EXPECT_EQ(History(kFamily), (Ids{50101001, 50101002, 50101003, 50101005, 50101104, 50101006, 50101007}));
    EXPECT_EQ(Room(kFamily)->CurrentNode->NodeStatus, NodeStatus::WaitForFlow);
    ASSERT_NE(Room(kRell), nullptr);
    EXPECT_EQ(History(kRell), (Ids{50104001}));
    EXPECT_EQ(History(kZorbo), (Ids{50103001, 0, 50103003, 0, 50105001}));
    EXPECT_EQ(RoomOrder(), (Ids{kRell, kZorbo, kFamily, kTavo})) << "the divert lines come after the family's own";
    EXPECT_FALSE(data().NextDay);

    // ---- the story state goes into the progress at the next frame
    EXPECT_TRUE(player().isMessageDataDirty);
    engine().RunFrame();
    EXPECT_FALSE(player().isMessageDataDirty);
    ASSERT_TRUE(data().StorySaveData);
    EXPECT_EQ(data().StorySaveData, ink().StorySaveData);
    EXPECT_FALSE(data().StorySaveData->StoryJson.value_or("").empty());

    // ---- Tavo: the poster choice releases Ama's waiting line; the story ends the day
    Answer(kTavo, 0);
    const Ids week1 = History(kFamily);
    EXPECT_EQ(week1.back(), 50101009);
    EXPECT_EQ(std::count(week1.begin(), week1.end(), 50101007), 2)
        << "the released line comes again after a period";
    EXPECT_TRUE(data().NextDay) << "DayEnd = 1 fires 10000101";
    EXPECT_EQ(data().Flags.Keys(), (Ids{14000001})) << "the poster's rule finds flag 14000001 set already";
    EXPECT_EQ(History(kTavo), (Ids{50102001, 50102101, 50102002}));

    // ---- a vote with a story flow hung on it
    player().OnSelectVote(3010153);
    EXPECT_EQ(History(kFamily).back(), 50191001);
    EXPECT_TRUE(player().GetFlag(14000003));

    // ---- the week's to-do list: week 2 starts
    analytics.events.clear();
    player().AddNextWeekTodoList({15000201});
    EXPECT_EQ(data().StroyDay, 2);
    EXPECT_FALSE(data().NextDay);
    EXPECT_EQ(data().TodoList, (Ids{15000201}));
    EXPECT_TRUE(player().GetFlag(14000002)) << "the to-do rule";
    EXPECT_EQ(PostIds().front(), 3020100) << "the day-2 rule's post";
    EXPECT_EQ(History(kRell), (Ids{50104001, 0, 50202001})) << "TodoWeek02_Rell was handed to week 2";
    const Ids family = History(kFamily);
    EXPECT_EQ(Ids(family.end() - 4, family.end()), (Ids{0, 50201001, 50201002, 50201003})) << "Aff_Tavo carried over";
    EXPECT_EQ(ink().GetStoryVariable("Aff_Tavo")->asInt(), 1);
    EXPECT_EQ(*data().StorySaveData->InkIntegerVariableDict.Find("NewInWeek2"), 7);
    EXPECT_TRUE(*data().StorySaveData->InkBooleanVariableDict.Find("TodoWeek02_Rell"));
    EXPECT_EQ(data().StorySaveData->CurrentWeek, 2);
    EXPECT_TRUE(player().isAutoSave);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "Week");
    EXPECT_EQ(analytics.events.back().params[0].second, "2");

    // ---- the autosave runs at the next frame
    engine().RunFrame();
    EXPECT_FALSE(player().isAutoSave);
    EXPECT_TRUE(engine().prefs().HasKey(SaveRecords::RecordName(0)));
    for (const auto& e : log.Entries()) {
        // No screen templates in the fixtures: the registry's stand-in screens are expected.
        if (e.level == engine::LogLevel::Error && e.text.rfind("Screen template", 0) != 0) ADD_FAILURE() << e.text;
    }
}

}  // namespace
}  // namespace game::test
