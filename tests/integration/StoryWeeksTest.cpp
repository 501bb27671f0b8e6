// The shipped story weeks played headless on the shipped resources, each under several seeds:
// the week starts with a random hand-over from the week before (to-do results or dating-app
// results, and the values earlier weeks left in the story variables it reads), every waiting room
// gets a random answer, polls get random votes, and the week must end by its own rule, with every
// line and post text in both languages, every picture on disk and its variables left in range; the
// last week ends into the ending, with the rows its rules pick from what was handed over.
#include "StoryTestSupport.h"
#include "game/base/LanguageCode.h"
#include "game/tables/ContentData.h"

#include <algorithm>
#include <random>

namespace game::test {
namespace {

namespace fs = std::filesystem;

fs::path ShippedResources() { return fs::path(VELMORA_SOURCE_DIR) / "resources"; }

// An int story variable and the values it may hold.
struct IntValues {
    std::string name;
    std::vector<std::int32_t> values;
};

struct WeekCase {
    std::int32_t week;
    // The names the weeks before may hand over; each seed hands over a random subset. After the
    // dating app, Dating names are its results; after a planning screen, TodoWeek names are to-do
    // results; any other name is a story variable carried from an earlier week ("Name" true,
    // "Name=N" an integer).
    std::vector<std::string> handOver;
    bool fromDatingApp;
    std::vector<std::int32_t> polls;  // poll options the player may vote for
    std::vector<std::int32_t> posts;  // posts every path puts in the feed
    // Posts a handed-over name puts in the feed on every path.
    std::vector<std::pair<std::string, std::int32_t>> postsWith = {};
    bool appWeek = false;  // the week ends into the dating app
    // Ints set by earlier weeks: each seed starts the week with one of the values of each.
    std::vector<IntValues> carriedInts = {};
    // The ints the week sets, and the values they may end with.
    std::vector<IntValues> endsWith = {};
    // Loves an earlier week may have confirmed: each seed hands over one of them (with LoveLocked)
    // or none, since there is at most one.
    std::vector<std::string> loves = {};
    bool endsInEnding = false;  // the week's end leads to the ending, whose three scenes it sets
    // True/false variables of which at most one may end true (one love).
    std::vector<std::string> atMostOneTrue = {};
    // Tells apart the cases of one week in the test's name (the week played with another hand-over).
    std::string variant = {};
};

std::ostream& operator<<(std::ostream& os, const WeekCase& c) { return os << "week " << c.week; }

// Week 18 with the one invited to the lantern night (week 17's Invitee, 0 for Ama), each in a case
// of its own so that every ask is played.
WeekCase Week18(std::int32_t invitee) {
    return {18,
            {"TodoWeek18_F1", "TodoWeek18_F2", "TodoWeek18_F3", "TodoWeek18_Tavo", "TodoWeek18_Wemble", "TodoWeek18_Rell",
             "TodoWeek18_Dask", "TodoWeek18_Mib", "TodoWeek18_Zorbo", "DaskAudit", "RellToken_Rabbit", "MibToken_Cup", "MibMenu",
             "SawGig", "ZorboFight=2", "Aff_Dask=4", "Aff_Rell=5", "Aff_Mib=5"},
            false,
            {3180151, 3180152, 3180153, 3180154},
            {3180100, 3180200},
            {},
            false,
            {{"Invitee", {invitee}}},
            {},
            {},
            false,
            {"DateLoveConfirmed_Tavo", "DateLoveConfirmed_Wemble", "DateLoveConfirmed_Rell", "DateLoveConfirmed_Dask",
             "DateLoveConfirmed_Mib"},
            "_Invitee" + std::to_string(invitee)};
}

std::vector<WeekCase> MakeWeeks() {
    std::vector<WeekCase> weeks = {
        {9,
         {"DatingMatch_Tavo", "DatingMatch_Wemble", "DatingMatch_Rell", "DatingMatch_Dask", "DatingMatch_Mib",
          "DatingMatch_GymChen", "DatingMatch_Prince", "DatingMe_Honest", "DatingMe_NightMarket", "DatingMe_Zorbo"},
         true,
         {3090151, 3090152, 3090153, 3090154},
         {3090100, 3090200}},
        {10,
         {"TodoWeek10_F1", "TodoWeek10_F2", "TodoWeek10_F3", "TodoWeek10_Tavo", "TodoWeek10_Wemble", "TodoWeek10_Rell",
          "TodoWeek10_Dask", "TodoWeek10_Mib", "TodoWeek10_Zorbo"},
         false,
         {3100151, 3100152, 3100153, 3100154},
         {3100100, 3100200}},
        {11,
         {"TodoWeek11_F1", "TodoWeek11_F2", "TodoWeek11_F3", "TodoWeek11_Tavo", "TodoWeek11_Wemble", "TodoWeek11_Rell",
          "TodoWeek11_Dask", "TodoWeek11_Mib", "TodoWeek11_Zorbo", "ZorboToken_Capybara", "TavoToken_Headphone",
          "Achievement_MirrorPost"},
         false,
         {3110151, 3110152, 3110153, 3110154},
         {3110100, 3110200},
         {},
         false,
         {{"ZorboFight", {0, 1, 2}}},
         {{"ZorboFight", {1, 2}}}},
        {12,
         {"TodoWeek12_F1", "TodoWeek12_F2", "TodoWeek12_F3", "TodoWeek12_Tavo", "TodoWeek12_Wemble", "TodoWeek12_Rell",
          "TodoWeek12_Dask", "TodoWeek12_Mib", "TodoWeek12_Zorbo", "MibOffer", "RellToken_Rabbit"},
         false,
         {3120151, 3120152, 3120153, 3120154},
         {3120100, 3120200}},
        {13,
         {"TodoWeek13_F1", "TodoWeek13_F2", "TodoWeek13_F3", "TodoWeek13_Tavo", "TodoWeek13_Wemble", "TodoWeek13_Rell",
          "TodoWeek13_Dask", "TodoWeek13_Mib", "TodoWeek13_Zorbo", "AtTournament", "MibMenu", "ZorboFight=2", "Aff_Wemble=4"},
         false,
         {3130151, 3130152, 3130153, 3130154},
         {3130100, 3130200}},
        {14,
         {"TodoWeek14_F1", "TodoWeek14_F2", "TodoWeek14_F3", "TodoWeek14_Tavo", "TodoWeek14_Wemble", "TodoWeek14_Rell",
          "TodoWeek14_Dask", "TodoWeek14_Mib", "TodoWeek14_Zorbo", "MibMenu", "WembleWon", "WembleToken_Shrimp",
          "ZorboFight=2"},
         false,
         {3140151, 3140152, 3140153, 3140154},
         {3140100, 3140200},
         {{"MibMenu", 3140300}},
         true},
        // The second dating app: first matches and rematches (AppSeen from week 9), the honest
        // line before or for the first time, the cup with or without the menu, the sparks.
        {15,
         {"DatingMatch_Tavo", "DatingMatch_Wemble", "DatingMatch_Rell", "DatingMatch_Dask", "DatingMatch_Mib",
          "DatingMatch_GymChen", "DatingMatch_Prince", "DatingMe_Honest", "DatingMe_ShowsUp", "DatingMe_Designer",
          "DatingMe_NightMarket", "DatingMe_Zorbo", "AppSeen_Tavo", "AppSeen_Wemble", "AppSeen_Rell", "AppSeen_Dask",
          "AppSeen_Mib", "Achievement_SaidItOutLoud", "MibMenu"},
         true,
         {3150251, 3150252, 3150253, 3150254},
         {3150100, 3150200},
         {},
         false,
         {{"Aff_Tavo", {0, 3, 5, 7}}, {"Aff_Mib", {0, 3, 5, 7}}, {"ZorboFight", {0, 1, 2}}},
         {{"ZorboFight", {0, 1, 2}}}},
        // Week 16 reads the sparks of week 15 and, for its own sparks, affection of 5 or more.
        {16,
         {"TodoWeek16_F1", "TodoWeek16_F2", "TodoWeek16_F3", "TodoWeek16_Tavo", "TodoWeek16_Wemble", "TodoWeek16_Rell",
          "TodoWeek16_Dask", "TodoWeek16_Mib", "TodoWeek16_Zorbo", "StallMenu", "Spark_Tavo", "Spark_Mib"},
         false,
         {3160251, 3160252, 3160253, 3160254},
         {3160200},
         {{"StallMenu", 3160100}},
         false,
         {{"ZorboFight", {0, 1, 2}}, {"Aff_Dask", {0, 4, 5}}, {"Aff_Wemble", {0, 4, 5}}, {"Aff_Rell", {0, 4, 6}}},
         {{"ZorboFight", {0, 1, 2}}}},
        // The sparks of weeks 15-16 decide whom Pim may ask to the lanterns; Aff_Tavo decides
        // the headphones at the show.
        {17,
         {"TodoWeek17_F1", "TodoWeek17_F2", "TodoWeek17_F3", "TodoWeek17_Tavo", "TodoWeek17_Wemble", "TodoWeek17_Rell",
          "TodoWeek17_Dask", "TodoWeek17_Mib", "TodoWeek17_Zorbo", "Spark_Tavo", "Spark_Wemble", "Spark_Rell", "Spark_Dask",
          "Spark_Mib", "TavoToken_Headphone", "WembleWon"},
         false,
         {3170151, 3170152, 3170153, 3170154},
         {3170100, 3170200},
         {},
         false,
         {{"PosterStyle", {1, 2}}, {"Aff_Tavo", {2, 4, 6}}},
         {{"Invitee", {0, 1, 2, 3, 4, 5}}}},
        {19,
         {"TodoWeek19_F1", "TodoWeek19_F2", "TodoWeek19_F3", "TodoWeek19_Tavo", "TodoWeek19_Wemble", "TodoWeek19_Rell",
          "TodoWeek19_Dask", "TodoWeek19_Mib", "TodoWeek19_Zorbo", "TavoToken_Headphone", "WembleToken_Shrimp",
          "RellToken_Rabbit", "DaskToken_Wallet", "MibToken_Cup", "ZorboToken_Capybara", "SawGig", "WembleWon"},
         false,
         {3190151, 3190152, 3190153, 3190154},
         {3901400, 3190100, 3190200},
         {},
         false,
         {{"ZorboFight", {1, 2}},
          {"Aff_Zorbo", {3, 5, 6, 7}},
          {"Openness", {0, 2, 4, 6}},
          {"FamilyBond", {1, 4, 6}},
          {"SelfCare", {2, 5, 7, 9}}},
         {{"ZorboFight", {1, 2}}},
         {"DateLoveConfirmed_Tavo", "DateLoveConfirmed_Wemble", "DateLoveConfirmed_Rell", "DateLoveConfirmed_Dask",
          "DateLoveConfirmed_Mib"},
         true},
    };
    for (std::int32_t invitee = 0; invitee <= 5; ++invitee) weeks.push_back(Week18(invitee));
    return weeks;
}

const std::vector<WeekCase>& Weeks() {
    static const std::vector<WeekCase> weeks = MakeWeeks();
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
    // Hands the week before's results over the way the game does at a week change.
    void HandOver(const WeekCase& week, const std::vector<std::string>& names) {
        std::vector<std::string> appResults;
        std::vector<std::int32_t> todos;
        for (const std::string& name : names) {
            if (week.fromDatingApp && name.rfind("Dating", 0) == 0) {
                appResults.push_back(name);
            } else if (name.rfind("TodoWeek", 0) == 0) {
                for (const auto& [id, row] : tables()._TodoListRefTable) {
                    if (row.InkVariable == name) todos.push_back(id);
                }
            } else if (const auto eq = name.find('='); eq != std::string::npos) {
                InkManager::Instance()->SetStoryVariable(name.substr(0, eq), std::stoi(name.substr(eq + 1)));
            } else {
                InkManager::Instance()->SetStoryVariable(name, true);
            }
        }
        if (week.fromDatingApp) {
            player().NextWeekFromDatingApp(appResults);
            return;
        }
        player().AddNextWeekTodoList(todos);
    }
    // The day's end started the ending, and the three scenes are Ending rows of their scene: the
    // love's trip when there is one (love is its 1-based place in week.loves), and Pocket Full of
    // People exactly when all six keepsakes are packed.
    void ExpectEnding(const WeekCase& week, std::size_t love) {
        const std::pair<std::string, std::string> ending{"Select", "21"};
        EXPECT_TRUE(std::any_of(analytics.events.begin(), analytics.events.end(), [&](const engine::AnalyticsEvent& e) {
            return e.name == "Week" && std::find(e.params.begin(), e.params.end(), ending) != e.params.end();
        })) << "the day's end started the ending";
        const std::pair<const char*, int> scenes[] = {{"EndingScene_Mirror", 100}, {"EndingScene_Pack", 200}, {"EndingScene_Trip", 300}};
        for (const auto& [name, base] : scenes) {
            const auto value = ink().GetStoryVariable(name);
            ASSERT_TRUE(value) << name;
            EXPECT_TRUE(value->asInt() > base && value->asInt() < base + 100 && tables()._EndingTable.Find(value->asInt()))
                << name << " = " << value->asInt();
        }
        if (love > 0) {
            EXPECT_EQ(ink().GetStoryVariable("EndingScene_Trip")->asInt(), 300 + static_cast<int>(love)) << week.loves[love - 1];
        }
        bool all = true;
        for (const char* token : {"TavoToken_Headphone", "WembleToken_Shrimp", "RellToken_Rabbit", "DaskToken_Wallet", "MibToken_Cup",
                                  "ZorboToken_Capybara"})
            all = all && ink().GetStoryVariable(token)->asBool();
        EXPECT_EQ(ink().GetStoryVariable("Achievement_PocketFull")->asBool(), all);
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
    std::vector<std::int32_t> posts = week.posts;
    for (const auto& [name, post] : week.postsWith) {
        if (std::find(handOver.begin(), handOver.end(), name) != handOver.end()) posts.push_back(post);
    }
    data().StroyDay = week.week - 1;
    data().NextDay = true;
    for (const IntValues& v : week.carriedInts) ink().SetStoryVariable(v.name, v.values[rng() % v.values.size()]);
    const std::size_t love = week.loves.empty() ? 0 : rng() % (week.loves.size() + 1);  // 0: none
    if (love > 0) {
        handOver.push_back(week.loves[love - 1]);
        handOver.push_back("LoveLocked");
    }
    HandOver(week, handOver);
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
    EXPECT_EQ(data().isDatingApp, week.appWeek) << "the week ends into the dating app";
    for (const IntValues& v : week.endsWith) {
        const auto value = ink().GetStoryVariable(v.name);
        ASSERT_TRUE(value) << v.name;
        EXPECT_NE(std::find(v.values.begin(), v.values.end(), value->asInt()), v.values.end())
            << v.name << " ends as " << value->asInt();
    }

    if (week.endsInEnding) ExpectEnding(week, love);
    int trueCount = 0;
    for (const std::string& name : week.atMostOneTrue) {
        const auto value = ink().GetStoryVariable(name);
        ASSERT_TRUE(value) << name;
        if (value->asBool()) ++trueCount;
    }
    EXPECT_LE(trueCount, 1) << "at most one of the week's exclusive variables is true";

    for (const auto& room : data().MessageList) {
        const std::string where = "room " + std::to_string(room->ChatRoomID);
        for (const History& h : room->HistoryMessage) {
            if (h.MessageContent > 0) ExpectText(h.MessageContent, where);
            if ((h.Frame == NodeType::Image || h.Frame == NodeType::Sticker) && h.ImageName) ExpectPicture("MessageImage", *h.ImageName, where);
        }
    }
    for (std::int32_t id : posts) {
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
                             const WeekCase& week = std::get<0>(info.param);
                             return "Week" + std::to_string(week.week) + week.variant + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Week 15 answers the second dating app: a friend matched for the first time opens with why they
// joined, comes closer (Aff +2) and is marked seen; a rematch opens with "again??" and gives
// nothing; the honest about-me line gives Openness and its achievement only the first time.
struct SecondSwipeCase {
    bool appSeen;         // Wemble was matched in week 9 already
    bool saidBefore;      // the honest line was on the profile in week 9
    std::int32_t firstText;  // Wemble's first line
    std::int32_t affGain;
    std::int32_t opennessGain;
};

std::ostream& operator<<(std::ostream& os, const SecondSwipeCase& c) {
    return os << (c.appSeen ? "a rematch" : "a first match") << (c.saidBefore ? ", honest again" : ", honest first");
}

class SecondSwipeTest : public StoryTest, public ::testing::WithParamInterface<SecondSwipeCase> {
protected:
    SecondSwipeTest() : StoryTest(ShippedResources()) {}
};

TEST_P(SecondSwipeTest, AFirstMatchComesCloserAndARematchSaysAgain) {
    const SecondSwipeCase& c = GetParam();
    auto& game = engine().scene().CreateObject("Game").AddComponent<GameController>();
    engine().RunFrame();
    game.SwitchGameState(GameState::Gameplay);
    GameData& data = *player().gameData;
    ink().SetStoryVariable("Aff_Wemble", 1);
    ink().SetStoryVariable("Openness", 2);
    ink().SetStoryVariable("AppSeen_Wemble", c.appSeen);
    ink().SetStoryVariable("Achievement_SaidItOutLoud", c.saidBefore);
    data.StroyDay = 14;
    data.NextDay = true;
    player().NextWeekFromDatingApp({"DatingMatch_Wemble", "DatingMe_Honest"});
    ASSERT_EQ(data.StroyDay, 15);

    for (int step = 0; step < 200; ++step) {
        bool answered = false;
        for (const auto& room : data.MessageList) {
            if (const auto options = room->GetOptions(); !options.empty()) {
                room->SelectOption(options.front());
                answered = true;
                break;
            }
        }
        if (!answered) break;
    }
    EXPECT_TRUE(data.NextDay);
    const auto wemble = Room(2001003);
    ASSERT_TRUE(wemble);
    const auto first = std::find_if(wemble->HistoryMessage.begin(), wemble->HistoryMessage.end(),
                                    [](const History& h) { return h.MessageContent > 0; });
    ASSERT_NE(first, wemble->HistoryMessage.end());
    EXPECT_EQ(first->MessageContent, c.firstText);
    EXPECT_EQ(ink().GetStoryVariable("Aff_Wemble")->asInt(), 1 + c.affGain);
    EXPECT_EQ(ink().GetStoryVariable("Openness")->asInt(), 2 + c.opennessGain);
    EXPECT_TRUE(ink().GetStoryVariable("AppSeen_Wemble")->asBool());
    EXPECT_TRUE(ink().GetStoryVariable("Achievement_SaidItOutLoud")->asBool());
}

INSTANTIATE_TEST_SUITE_P(Week15, SecondSwipeTest,
                         ::testing::Values(SecondSwipeCase{false, false, 51502004, 2, 1},
                                           SecondSwipeCase{true, false, 51502001, 0, 1},
                                           SecondSwipeCase{false, true, 51502004, 2, 0},
                                           SecondSwipeCase{true, true, 51502001, 0, 0}),
                         [](const auto& info) {
                             return std::string(info.param.appSeen ? "Rematch" : "FirstMatch") +
                                    (info.param.saidBefore ? "_HonestAgain" : "_HonestFirst");
                         });

}  // namespace
}  // namespace game::test
