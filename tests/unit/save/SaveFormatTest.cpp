// The stored bytes of a progress: the writer's rules, the reader's constructor values and the
// bytes it refuses.
#include "game/save/SaveFormat.h"

#include "SaveTestSupport.h"
#include "game/save/Base64.h"

#include "game/data/GlobalDefine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using game::DateTime;
using game::GlobalDefine;
using game::GameData;
using game::PostData;
using game::test::Bytes;
using game::test::Hex;
namespace SaveFormat = game::SaveFormat;

// A progress made by the constructor writes its story week (1) and its date-time (the smallest).
constexpr const char* kWeek1 = "18 01";
constexpr const char* kMinTime = "2A 04 08 01 10 0F";

struct WriteCase {
    const char* name;
    std::function<void(GameData&)> change;
    std::string expected;
    bool readsBackTheSame = true;
};

TEST(SaveFormatTest, WritesTheExactBytesOfEachRule) {
    const DateTime epoch = DateTime::FromTicks(DateTime::UnixEpochTicks);
    const WriteCase cases[] = {
        {"constructor", [](GameData&) {}, std::string(kWeek1) + " " + kMinTime},
        {"StroyDay 3", [](GameData& d) { d.StroyDay = 3; }, std::string("18 03 ") + kMinTime},
        {"StroyDay 0 is left out (and reads back as the constructor's 1)", [](GameData& d) { d.StroyDay = 0; },
         kMinTime, false},
        {"negative int32 as ten bytes", [](GameData& d) { d.PlayerAvatarIndex = -1; },
         std::string("10 FF FF FF FF FF FF FF FF FF 01 ") + kWeek1 + " " + kMinTime},
        {"Language 41", [](GameData& d) { d.Language = 41; }, std::string(kWeek1) + " " + kMinTime + " B8 04 29"},
        {"Flags {7: true}", [](GameData& d) { d.Flags.Set(7, true); },
         std::string(kWeek1) + " " + kMinTime + " 92 03 04 08 07 10 01"},
        {"a map entry keeps key 0 and false", [](GameData& d) { d.Flags.Set(0, false); },
         std::string(kWeek1) + " " + kMinTime + " 92 03 04 08 00 10 00"},
        {"SaveTime epoch + 2 days", [&](GameData& d) { d.SaveTime = epoch.AddDays(2); },
         std::string(kWeek1) + " 2A 02 08 04"},
        {"SaveTime epoch + 90 minutes", [&](GameData& d) { d.SaveTime = epoch.AddMinutes(90); },
         std::string(kWeek1) + " 2A 05 08 B4 01 10 02"},
        {"SaveTime at the epoch", [&](GameData& d) { d.SaveTime = epoch; }, std::string(kWeek1) + " 2A 00"},
        {"SaveTime largest", [](GameData& d) { d.SaveTime = DateTime::MaxValue(); },
         std::string(kWeek1) + " 2A 04 08 02 10 0F"},
        {"SaveTime in milliseconds before the epoch", [&](GameData& d) { d.SaveTime = epoch.AddTicks(-150'000); },
         std::string(kWeek1) + " 2A 04 08 1D 10 04"},
        {"SaveTime in ticks before the epoch", [&](GameData& d) { d.SaveTime = epoch.AddTicks(-15'000); },
         std::string(kWeek1) + " 2A 06 08 AF EA 01 10 05"},
        {"a post with only ID and IsRead",
         [](GameData& d) {
             auto post = std::make_shared<PostData>();
             post->ID = 3000101;
             post->IsRead = true;
             d.PostList.push_back(post);
         },
         std::string(kWeek1) + " " + kMinTime + " 52 08 50 A5 8E B7 01 F0 01 01"},
        {"a post with no likes, no emoji and no vote",
         [](GameData& d) {
             auto post = std::make_shared<PostData>();
             post->ID = 5;
             d.PlayerPost.push_back(post);
         },
         std::string(kWeek1) + " " + kMinTime + " F2 01 02 50 05"},
        {"absent name left out, empty name written", [](GameData& d) { d.PlayerName = ""; },
         std::string("0A 00 ") + kWeek1 + " " + kMinTime},
        {"settings of a new game",
         [](GameData& d) { d.Init(10); },
         std::string(kWeek1) + " " + kMinTime + " E0 03 01 E8 03 01 F0 03 01 B8 04 0A"},
        {"lists unpacked, in list order",
         [](GameData& d) {
             d.TodoList = {15000101, 2};
             d.DatingAppInkList = {"a", ""};
         },
         std::string(kWeek1) + " " + kMinTime + " C0 04 A5 C4 93 07 C0 04 02 CA 04 01 61 CA 04 00"},
        {"an absent comment emoji keeps only the key",
         [](GameData& d) {
             auto post = std::make_shared<PostData>();
             post->CommentEmojiFileName.Set(4, std::nullopt);
             post->CommentEmojiFileName.Set(5, "");
             d.PostList.push_back(post);
         },
         std::string(kWeek1) + " " + kMinTime + " 52 0C E2 03 02 08 04 E2 03 04 08 05 12 00"},
        {"a room at a node with no mentions and no choices: empty lists write nothing",
         [](GameData& d) {
             auto room = std::make_shared<game::MessageData>();
             room->CurrentNode = std::make_shared<game::MessageNode>();
             room->CurrentNode->IndexOfChoice = 0;
             d.MessageList.push_back(room);
         },
         std::string(kWeek1) + " " + kMinTime + " A2 01 02 52 00"},
        {"a notification",
         [](GameData& d) {
             d.Notifications.push_back(std::make_shared<game::NotificationData>(
                 game::NotificationType::Post, 9, 0, std::vector<std::int32_t>{1, 2}, 7));
         },
         std::string(kWeek1) + " " + kMinTime + " C2 02 0C 10 01 18 01 20 09 30 01 30 02 38 07"},
    };
    for (const auto& c : cases) {
        GameData data;
        c.change(data);
        EXPECT_EQ(Hex(SaveFormat::WriteBytes(data)), c.expected) << c.name;
        // What is written reads back to the same bytes.
        auto back = SaveFormat::ReadBytes(SaveFormat::WriteBytes(data));
        ASSERT_TRUE(back.data) << c.name << ": " << back.error;
        if (c.readsBackTheSame) {
            EXPECT_EQ(Hex(SaveFormat::WriteBytes(*back.data)), c.expected) << c.name;
        }
    }
}

TEST(SaveFormatTest, TheStoryStateAndTheChatRoomsInTheirBytes) {
    using game::StorySaveData;
    GameData data;
    data.StorySaveData = std::make_shared<StorySaveData>();
    EXPECT_EQ(Hex(SaveFormat::WriteBytes(data)), std::string(kWeek1) + " " + kMinTime + " AA 01 00")
        << "a present story state is written even with nothing in it";

    data.StorySaveData->InkBooleanVariableDict.Set("abc", false);
    data.StorySaveData->InkIntegerVariableDict.Set("n", 0);
    EXPECT_EQ(Hex(SaveFormat::WriteBytes(data)),
              std::string(kWeek1) + " " + kMinTime + " AA 01 12 F2 01 07 0A 03 61 62 63 10 00 C2 02 05 0A 01 6E 10 00");

    // A room standing at a line that waits for a choice; the first choice has index 0.
    using game::MessageNode;
    auto line = std::make_shared<MessageNode>(game::NodeType::Text, 10001, 1000101, 7, 2001002, std::nullopt,
                                              std::vector<std::int32_t>{}, 3, -1);
    line->NodeStatus = game::NodeStatus::WatiForChoice;
    line->FlowName = "DEFAULT_FLOW";
    for (int i = 0; i < 2; ++i) {
        auto choice = std::make_shared<MessageNode>(game::NodeType::Image, 10002, 1000201 + i, 0, 2001001, "pic",
                                                    std::vector<std::int32_t>{5, 6}, 3, i);
        choice->NodeStatus = game::NodeStatus::Normal;
        line->FollowingChoices.push_back(choice);
    }
    auto room = std::make_shared<game::MessageData>();
    room->ChatRoomID = 3;
    room->CurrentNode = line;
    room->HistoryMessage.emplace_back(game::NodeType::Text, 2001002, 7, std::nullopt, std::vector<std::int32_t>{9});
    room->HistoryMessage.emplace_back(game::NodeType::Period, 0, 0, "", std::vector<std::int32_t>{});
    room->HistoryMessage.back().Read = true;
    data.MessageList.push_back(room);
    data.MessageList.push_back(std::make_shared<game::MessageData>());

    const std::string bytes = SaveFormat::WriteBytes(data);
    auto back = SaveFormat::ReadBytes(bytes);
    ASSERT_TRUE(back.data) << back.error;
    EXPECT_EQ(Hex(SaveFormat::WriteBytes(*back.data)), Hex(bytes));
    ASSERT_EQ(back.data->MessageList.size(), 2u);
    const auto& r = *back.data->MessageList[0];
    ASSERT_TRUE(r.CurrentNode);
    EXPECT_EQ(r.CurrentNode->IndexOfChoice, -1);
    EXPECT_EQ(r.CurrentNode->NodeStatus, game::NodeStatus::WatiForChoice);
    EXPECT_FALSE(r.CurrentNode->Text);
    EXPECT_TRUE(r.CurrentNode->AtList.empty());
    ASSERT_EQ(r.CurrentNode->FollowingChoices.size(), 2u);
    EXPECT_EQ(r.CurrentNode->FollowingChoices[0]->IndexOfChoice, 0) << "the first choice is stored without the field";
    EXPECT_EQ(r.CurrentNode->FollowingChoices[1]->IndexOfChoice, 1);
    EXPECT_EQ(r.CurrentNode->FollowingChoices[1]->FileName, "pic");
    EXPECT_EQ(r.CurrentNode->FollowingChoices[1]->AtList, (std::vector<std::int32_t>{5, 6}));
    ASSERT_EQ(r.HistoryMessage.size(), 2u);
    EXPECT_FALSE(r.HistoryMessage[0].ImageName);
    EXPECT_EQ(r.HistoryMessage[1].ImageName, "");
    EXPECT_TRUE(r.HistoryMessage[1].Read);
    EXPECT_FALSE(back.data->MessageList[1]->CurrentNode) << "an absent node stays absent";
    ASSERT_TRUE(back.data->StorySaveData);
    EXPECT_FALSE(back.data->StorySaveData->StoryJson);
    EXPECT_FALSE(back.data->StorySaveData->InteractionTriggerDict) << "none were pending";

    // A story variable twice is refused like any other map key twice.
    auto twice = SaveFormat::ReadBytes(Bytes("AA 01 14 F2 01 07 0A 03 61 62 63 10 00 F2 01 07 0A 03 61 62 63 10 01"));
    EXPECT_FALSE(twice.data);
    EXPECT_EQ(twice.error, "StorySaveData.InkBooleanVariableDict: key \"abc\" twice");
}

TEST(SaveFormatTest, ThePendingInteractionTriggersFollowTheStateText) {
    using game::SideFlow;
    GameData data;
    data.StorySaveData = std::make_shared<game::StorySaveData>();
    data.StorySaveData->StoryJson = "{}";
    auto& triggers = data.StorySaveData->InteractionTriggerDict.emplace();
    triggers[{SideFlow::Vote, 3010153}] = "vote";
    triggers[{SideFlow::Like, 5}] = "x";
    // field 60 after the state text (field 50), by kind and then id: the like (4) first
    const std::string bytes = SaveFormat::WriteBytes(data);
    EXPECT_EQ(Hex(bytes), std::string(kWeek1) + " " + kMinTime +
                              " AA 01 1F 92 03 02 7B 7D E2 03 07 08 04 10 05 1A 01 78"
                              " E2 03 0D 08 05 10 E9 DC B7 01 1A 04 76 6F 74 65");
    EXPECT_EQ(Hex(SaveFormat::WriteBytesThroughMessages(data)), Hex(bytes));
    auto back = SaveFormat::ReadBytes(bytes);
    ASSERT_TRUE(back.data) << back.error;
    ASSERT_TRUE(back.data->StorySaveData->InteractionTriggerDict);
    EXPECT_EQ(*back.data->StorySaveData->InteractionTriggerDict, triggers);

    // All fired: nothing is written, and the map reads back absent, which means the same.
    triggers.clear();
    auto fired = SaveFormat::ReadBytes(SaveFormat::WriteBytes(data));
    ASSERT_TRUE(fired.data) << fired.error;
    EXPECT_FALSE(fired.data->StorySaveData->InteractionTriggerDict);

    // A save of a build that did not store them: none pending, as that build had after a load.
    auto older = SaveFormat::ReadBytes(Bytes("AA 01 05 92 03 02 7B 7D"));
    ASSERT_TRUE(older.data) << older.error;
    EXPECT_FALSE(older.data->StorySaveData->InteractionTriggerDict);

    // The same trigger twice is refused like a map key twice.
    auto twice = SaveFormat::ReadBytes(Bytes("AA 01 12 E2 03 06 08 04 10 05 1A 00 E2 03 06 08 04 10 05 1A 00"));
    EXPECT_FALSE(twice.data);
    EXPECT_EQ(twice.error, "StorySaveData.InteractionTriggerDict: kind 4 id 5 twice");
}

TEST(SaveFormatTest, ANewGamesFirstSaveHoldsItsSettingsAndNoName) {
    GameData data;
    data.Init(41);
    data.StorySaveData = std::make_shared<game::StorySaveData>();
    data.StorySaveData->StoryJson = "{}";
    data.SaveTime = DateTime::Date(2026, 12, 23, 10, 30);
    EXPECT_EQ(Hex(SaveFormat::WriteBytes(data)),
              "18 01 2A 07 08 EC 8A CA 1C 10 02 AA 01 05 92 03 02 7B 7D E0 03 01 E8 03 01 F0 03 01 B8 04 29");
}

TEST(SaveFormatTest, ReadingKeepsTheConstructorValuesOfWhatWasLeftOut) {
    // Only a post with its ID, a notification with nothing, and an unknown field 99.
    auto result = SaveFormat::ReadBytes(Bytes("52 02 50 05 C2 02 00 98 06 07"));
    ASSERT_TRUE(result.data) << result.error;
    const GameData& d = *result.data;
    EXPECT_EQ(d.StroyDay, 1);
    EXPECT_EQ(d.SaveTime, DateTime::MinValue());
    EXPECT_FALSE(d.PlayerName);
    ASSERT_EQ(d.PostList.size(), 1u);
    EXPECT_EQ(d.PostList[0]->ID, 5);
    EXPECT_FALSE(d.PostList[0]->EmojiFileName);
    EXPECT_TRUE(d.PostList[0]->IsCommentLike.empty());
    ASSERT_EQ(d.Notifications.size(), 1u);
    EXPECT_FALSE(d.Notifications[0]->IsNew) << "the parameterless constructor's value, not the new-entry one";
    EXPECT_TRUE(d.Notifications[0]->Tags.empty());
    EXPECT_FALSE(d.Music);
    EXPECT_EQ(d.Language, 0);
}

TEST(SaveFormatTest, DateTimesReadBackInEveryUnit) {
    const DateTime epoch = DateTime::FromTicks(DateTime::UnixEpochTicks);
    for (const DateTime t : {DateTime::MinValue(), DateTime::MaxValue(), epoch, DateTime::Date(2021, 8, 8),
                             DateTime::Date(2021, 8, 8, 10), DateTime::Date(2021, 8, 8, 10, 30),
                             DateTime::Date(2021, 8, 8, 10, 30, 15), DateTime::Date(1969, 12, 31, 23, 59, 59),
                             DateTime::Date(2026, 12, 23).AddTicks(1'230'000), DateTime::Date(2026, 12, 23).AddTicks(7),
                             DateTime::FromTicks(1), DateTime::FromTicks(DateTime::MaxTicks - 1)}) {
        GameData data;
        data.SaveTime = t;
        auto back = SaveFormat::ReadBytes(SaveFormat::WriteBytes(data));
        ASSERT_TRUE(back.data) << back.error;
        EXPECT_EQ(back.data->SaveTime, t) << t.ToString();
    }
    // A span beyond the calendar stays inside it.
    auto far = SaveFormat::ReadBytes(Bytes("2A 05 08 80 80 80 04"));  // 2^22 days, past the year 9999
    ASSERT_TRUE(far.data) << far.error;
    EXPECT_EQ(far.data->SaveTime, DateTime::MaxValue());
}

// Bytes that are not a progress read as nothing, and say why.
TEST(SaveFormatTest, RefusesBytesThatAreNotAProgress) {
    const std::pair<const char*, const char*> cases[] = {
        {"18", "a varint cut short"},
        {"18 FF", "a varint cut in the middle"},
        {"52 05 50 05", "an embedded message longer than the bytes"},
        {"4A 03 61", "a string longer than the bytes"},
        {"1A 01 00", "StroyDay as length-delimited"},
        {"1D 00 00 00 00", "StroyDay as fixed32"},
        {"50 01", "a post as a varint"},
        {"52 03 55 01 00", "truncated inside a post"},
        {"52 05 55 00 00 00 00", "a post's ID as fixed32"},
        {"2A 02 0A 00", "a date-time value as length-delimited"},
        {"0B 0C", "a group in place of PlayerName"},
        {"92 03 04 08 07 10 01 92 03 04 08 07 10 00", "a flag key twice"},
        {"52 0C C2 02 04 08 01 10 01 C2 02 04 08 01 10 00", "a comment like key twice"},
        {"52 08 E2 03 02 08 04 E2 03 02 08 04", "a comment emoji key twice"},
        {"2A 04 08 04 10 07", "a date-time in an unknown unit"},
        {"2A 04 08 06 10 0F", "a date-time marker that is neither -1 nor 1"},
        {"2A 0C 08 FE FF FF FF FF FF FF FF FF 01 10 00", "a date-time span that overflows"},
        {"0C", "an end-group tag out of place"},
        {"00", "field number 0"},
        {"18 80 88 DE BE 01", "a week of 400000000"},
        {"18 90 4E", "a week of 10000"},
        {"18 FF FF FF FF FF FF FF FF FF 01", "a week of -1"},
    };
    for (const auto& [hex, what] : cases) {
        auto result = SaveFormat::ReadBytes(Bytes(hex));
        EXPECT_FALSE(result.data) << what;
        EXPECT_FALSE(result.error.empty()) << what;
    }
    auto wrongType = SaveFormat::ReadBytes(Bytes("52 05 55 00 00 00 00"));
    EXPECT_EQ(wrongType.error, "PostList[0].ID (field 10) has the wrong wire type");
    auto twice = SaveFormat::ReadBytes(Bytes("92 03 04 08 07 10 01 92 03 04 08 07 10 00"));
    EXPECT_EQ(twice.error, "Flags: key 7 twice");
    EXPECT_EQ(SaveFormat::ReadBytes(Bytes("18 80 88 DE BE 01")).error, "StroyDay 400000000 is outside 0 to 9999");
    EXPECT_TRUE(SaveFormat::ReadBytes(Bytes("18 8F 4E")).data) << "the last week there may be";
}

TEST(SaveFormatTest, FieldsOfALaterVersionAreKeptByteForByte) {
    // week 3, a post (ID 7) with field 500 = "hi", and field 999 = 5 of the progress itself
    const std::string later = Bytes(std::string("18 03 ") + kMinTime + " 52 07 50 07 A2 1F 02 68 69 B8 3E 05");
    const auto read = SaveFormat::ReadBytes(later);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(read.data->StroyDay, 3);
    EXPECT_EQ(SaveFormat::WriteBytes(*read.data), later) << "the per-frame writer";
    EXPECT_EQ(SaveFormat::WriteBytesThroughMessages(*read.data), later) << "the message writer";
    // a chat room (field 20: ChatRoomID 7, field 77 = 1) and a notification (field 40: AccountID 3, field 90 = 2)
    const std::string rooms = Bytes(std::string("18 03 ") + kMinTime + " A2 01 05 08 07 E8 04 01 C2 02 05 20 03 D0 05 02");
    const auto withRooms = SaveFormat::ReadBytes(rooms);
    ASSERT_TRUE(withRooms.data) << withRooms.error;
    ASSERT_EQ(withRooms.data->MessageList.size(), 1u);
    ASSERT_EQ(withRooms.data->Notifications.size(), 1u);
    EXPECT_EQ(SaveFormat::WriteBytes(*withRooms.data), rooms);
    EXPECT_EQ(SaveFormat::WriteBytesThroughMessages(*withRooms.data), rooms);
    game::GameData changed = *read.data;
    changed.StroyDay = 4;
    EXPECT_EQ(SaveFormat::WriteBytes(changed), Bytes(std::string("18 04 ") + kMinTime + " 52 07 50 07 A2 1F 02 68 69 B8 3E 05"));
}

TEST(SaveFormatTest, WeekDatesAreComputedWithoutOverflow) {
    // the week of the largest number a progress could hold stays at the last date there is
    const auto [first, last] = GlobalDefine::GetWeekInterval(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(first, DateTime::MaxValue());
    EXPECT_EQ(last, DateTime::MaxValue());
    EXPECT_EQ(GlobalDefine::GetWeekInterval(2).first, DateTime::Date(2021, 8, 15));
    EXPECT_EQ(DateTime::Date(2021, 8, 8).AddDays(std::numeric_limits<std::int64_t>::min()), DateTime::FromTicks(0));
}

TEST(SaveFormatTest, TheTextIsBase64OfTheBytes) {
    GameData data;
    data.StroyDay = 3;
    data.Language = 41;
    EXPECT_EQ(SaveFormat::Encode(data), game::Base64::Encode(SaveFormat::WriteBytes(data)));
    auto back = SaveFormat::Decode(SaveFormat::Encode(data));
    ASSERT_TRUE(back.data);
    EXPECT_EQ(back.data->Language, 41);
    auto notBase64 = SaveFormat::Decode("GAM=\n");
    EXPECT_FALSE(notBase64.data);
    EXPECT_NE(notBase64.error.find("not Base64"), std::string::npos);
    EXPECT_TRUE(SaveFormat::Decode("").data) << "no bytes are a progress of constructor values";
}

}  // namespace
