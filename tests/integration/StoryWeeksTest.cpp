// The shipped story weeks played headless on the shipped resources, each under several seeds:
// the week starts with a random hand-over from the week before (to-do results or dating-app
// results), every waiting room gets a random answer, polls get random votes, and the week must end
// by its own rule, with every line and post text in both languages and every picture on disk.
#include "StoryTestSupport.h"
#include "game/base/LanguageCode.h"
#include "game/tables/ContentData.h"

#include <algorithm>
#include <random>

namespace game::test {
namespace {

namespace fs = std::filesystem;

fs::path ShippedResources() { return fs::path(VELMORA_SOURCE_DIR) / "resources"; }

struct WeekCase {
    std::int32_t week;
    // The names the week before may hand over; each seed hands over a random subset.
    std::vector<std::string> handOver;
    bool fromDatingApp;
    std::vector<std::int32_t> polls;  // poll options the player may vote for
    std::vector<std::int32_t> posts;  // posts every path puts in the feed
};

std::ostream& operator<<(std::ostream& os, const WeekCase& c) { return os << "week " << c.week; }

const std::vector<WeekCase>& Weeks() {
    static const std::vector<WeekCase> weeks = {
        {9,
         {"DatingMatch_Tavo", "DatingMatch_Wemble", "DatingMatch_Rell", "DatingMatch_Dask", "DatingMatch_Mib",
          "DatingMatch_GymChen", "DatingMatch_Prince", "DatingMe_Honest", "DatingMe_NightMarket", "DatingMe_Zorbo"},
         true,
         {3090151, 3090152, 3090153, 3090154},
         {3090100, 3090200}},
    };
    return weeks;
}

struct StoryWeeksTest : StoryTest, ::testing::WithParamInterface<std::tuple<WeekCase, unsigned>> {
    StoryWeeksTest() : StoryTest(ShippedResources()) {}
    GameData& data() { return *player().gameData; }

    // Every text id is in the Localization table with both languages filled in.
    void ExpectText(std::int32_t id, const std::string& where) {
        const ContentData* row = tables()._LocalizationTable.Find(id);
        ASSERT_NE(row, nullptr) << where << ": no such string " << id;
        for (std::int32_t language : {LanguageCode::English, LanguageCode::ChineseTraditional}) {
            const std::string* text = row->Text(language);
            EXPECT_TRUE(text && !text->empty()) << where << ": text " << id << " is empty in language " << language;
        }
    }
    void ExpectPicture(const std::string& folder, const std::string& name, const std::string& where) {
        EXPECT_NE(name, "Default") << where;
        EXPECT_TRUE(fs::exists(ShippedResources() / folder / (name + ".png"))) << where << ": no picture " << folder
                                                                               << "/" << name;
    }
};

TEST_P(StoryWeeksTest, EndsWithEveryTextAndPicture) {
    const auto& [week, seed] = GetParam();
    std::mt19937 rng(seed);
    engine::LogCapture log;
    auto& game = session().Start();
    engine().RunFrame();  // a new game and week 1
    game.SwitchGameState(GameState::Gameplay);

    std::vector<std::string> handOver;
    for (const std::string& name : week.handOver) {
        if (rng() % 2) handOver.push_back(name);
    }
    data().StroyDay = week.week - 1;
    data().NextDay = true;
    if (week.fromDatingApp) player().NextWeekFromDatingApp(handOver);
    ASSERT_EQ(data().StroyDay, week.week);
    ASSERT_FALSE(data().NextDay);

    for (int step = 0; step < 400; ++step) {
        if (!week.polls.empty() && rng() % 8 == 0) player().OnSelectVote(week.polls[rng() % week.polls.size()]);
        std::vector<std::shared_ptr<MessageData>> waiting;
        for (const auto& room : data().MessageList) {
            if (!room->GetOptions().empty()) waiting.push_back(room);
        }
        if (waiting.empty()) break;
        const auto& room = waiting[rng() % waiting.size()];
        const auto options = room->GetOptions();
        room->SelectOption(options[rng() % options.size()]);
    }
    EXPECT_TRUE(data().NextDay) << "the week's DayEnd rule fired (handed over " << handOver.size() << " names)";

    for (const auto& room : data().MessageList) {
        const std::string where = "room " + std::to_string(room->ChatRoomID);
        for (const History& h : room->HistoryMessage) {
            if (h.MessageContent > 0) ExpectText(h.MessageContent, where);
            if ((h.Frame == NodeType::Image || h.Frame == NodeType::Sticker) && h.ImageName) ExpectPicture("MessageImage", *h.ImageName, where);
        }
    }
    for (std::int32_t id : week.posts) {
        EXPECT_TRUE(std::any_of(data().PostList.begin(), data().PostList.end(), [id](const auto& p) { return p->ID == id; }))
            << "post " << id << " is in the feed";
    }
    for (const auto& post : data().PostList) {
        const std::string where = "post " + std::to_string(post->ID);
        ExpectText(post->ContentID(), where);
        if (!post->ImageName().empty()) ExpectPicture("Post", post->ImageName(), where);
        for (const PostContextTableData* comment : post->GetCommentDataList()) ExpectText(comment->PostContentTID, where);
    }
    for (const auto& e : log.Entries()) {
        // The core runs without the screen types: the registry's stand-in screens are expected.
        if (e.level == engine::LogLevel::Error && e.text.rfind("Screen template", 0) != 0) ADD_FAILURE() << e.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoryWeeksTest,
                         ::testing::Combine(::testing::ValuesIn(Weeks()), ::testing::Values(1u, 7u, 42u, 2021u, 65537u)),
                         [](const auto& info) {
                             return "Week" + std::to_string(std::get<0>(info.param).week) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace game::test
