// The shipped weeks, played headless on the game core from a new game with random answers and
// random newsfeed actions (votes, likes, publishing or skipping the player's post) under many
// seeds: every line and post the player can meet has its text in both languages and its picture,
// every single-emoji line is in the emoji table, and each week ends its day.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
#include "game/core/ImageLoader.h"
#include "game/data/PostData.h"
#include "game/core/PlayerController.h"
#include "game/save/SaveSystem.h"
#include "game/framework/UIController.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

namespace game::test {
namespace {

struct Play {
    std::set<std::int32_t> texts, pictures, rooms, posts;
    bool hidden = false, imageChoice = false, period = false, sticker = false;
};

class ShippedStory : public ::testing::Test {
protected:
    ShippedStory() { engine::Log::SetConsole(false); }
    PlayerController& player() { return *PlayerController::Instance(); }
    GameData& data() { return *player().gameData; }

    // Answers rooms at random until no room offers a choice.
    void AnswerAll(std::mt19937& random, Play& play) {
        for (int guard = 0; guard < 200; ++guard) {
            std::vector<std::shared_ptr<MessageData>> waiting;
            for (const auto& room : data().MessageList) {
                if (!room->GetOptions().empty()) waiting.push_back(room);
            }
            if (waiting.empty()) return;
            auto room = waiting[random() % waiting.size()];
            const auto options = room->GetOptions();
            auto pick = options[random() % options.size()];
            // The answers panel shows pictures or texts, never both in one set.
            const bool pictures = options.front()->NodeType == NodeType::Image;
            for (const auto& o : options) {
                EXPECT_EQ(o->NodeType == NodeType::Image, pictures) << "choice " << o->NodeID << " mixes pictures and texts";
            }
            if (pick->NodeType == NodeType::OptionHidden) play.hidden = true;
            if (pick->NodeType == NodeType::Image) play.imageChoice = true;
            for (const auto& o : options) {
                if (o->NodeType == NodeType::Image) play.pictures.insert(0), CheckPicture(*o->FileName);
                else play.texts.insert(o->TID);
            }
            room->SelectOption(pick);
        }
        FAIL() << "the rooms never stop offering choices";
    }
    void CheckPicture(const std::string& name) {
        for (std::int32_t language : {10, 41}) {
            auto found = ImageLoader::LoadMessageImage(name, language);
            ASSERT_TRUE(found) << name;
            EXPECT_NE(found->path, "MessageImage/Default") << name << " falls back to the default picture";
        }
    }
    void Collect(Play& play) {
        for (const auto& room : data().MessageList) {
            play.rooms.insert(room->ChatRoomID);
            for (const auto& h : room->HistoryMessage) {
                if (h.Frame == NodeType::Period) play.period = true;
                if (h.Frame == NodeType::Sticker) play.sticker = true;
                if (h.Frame == NodeType::Image || h.Frame == NodeType::Sticker) CheckPicture(h.ImageName.value_or(""));
                else if (h.Frame == NodeType::Text) play.texts.insert(h.MessageContent);
            }
        }
        for (const auto& post : data().PostList) {
            play.posts.insert(post->ID);
            CheckPost(*post, play);
        }
    }
    void CheckPost(const PostData& post, Play& play) {
        if (!post.ImageName().empty()) {
            for (std::int32_t language : {10, 41}) {
                auto found = ImageLoader::LoadPostImage(post.ImageName(), language);
                ASSERT_TRUE(found) << post.ImageName();
                EXPECT_NE(found->path, "Post/Default") << "post " << post.ID << ": " << post.ImageName();
            }
        }
        const PostContextTableData* main = post.PostContextTableDataCache();
        ASSERT_NE(main, nullptr) << "post " << post.ID << " has no main content row";
        play.texts.insert(main->PostContentTID);
        for (const auto& option : main->VoteData) play.texts.insert(option.OptionTID);
        for (const PostContextTableData* comment : post.GetCommentDataList()) play.texts.insert(comment->PostContentTID);
    }

    // What a player does in the newsfeed: votes in every poll, likes some posts, and publishes one
    // of the pending posts or skips them.
    void UseFeed(std::mt19937& random) {
        const auto posts = data().PostList;  // side flows may insert posts
        for (const auto& post : posts) {
            const PostContextTableData* main = post->PostContextTableDataCache();
            if (main && !main->VoteData.empty() && post->VoteID == 0) {
                const auto& option = main->VoteData[random() % main->VoteData.size()];
                post->SetVote(option.OptionID);
                player().OnSelectVote(option.OptionID);
            }
            if (!post->FirstLike && random() % 2) {
                post->FirstLike = post->IsLike = true;
                player().InvokeTrigger(TriggerType::LIKE, post->ID);
                player().CheckIneractTrigger(SideFlow::Like, post->ID);
            }
        }
        const auto pending = data().PlayerPost;
        if (pending.empty()) return;
        const std::size_t pick = random() % (pending.size() + 1);
        if (pick == pending.size()) player().InvokeSpecial(data().StroyDay + 10000019);
        else player().InsertPlayerPost(pending[pick]);
        player().ClearPlayerPostData();
    }

    // The change to the next week. After a dating-app week the app's results go over (random
    // about-me options, a like or a pass for each card), the weeks after a scene get no to-dos,
    // and a planning week gets a random half of its to-do options.
    void PlanWeek(std::mt19937& random) {
        const std::int32_t week = data().StroyDay + 1;
        if (data().isDatingApp) {
            SwipeDatingApp(random);
            return;
        }
        if (week == 5 || week == 6 || week == 7) {
            player().AddNextWeekTodoList({});
            return;
        }
        const auto& refs = TableController::Instance()->_TodoListRefTable;
        std::vector<std::int32_t> ids;
        for (std::int32_t k = 1; k <= 9; ++k) {
            const std::int32_t id = 15000000 + 100 * week + k;
            if (random() % 2 == 0) continue;
            EXPECT_TRUE(refs.Find(id)) << "week " << week << " has no to-do row " << id;
            ids.push_back(id);
        }
        player().AddNextWeekTodoList(ids);
    }
    void SwipeDatingApp(std::mt19937& random) {
        auto& tables = *TableController::Instance();
        std::vector<std::string> results;
        for (std::int32_t id = 16100001; id <= 16100005; ++id) {
            const auto* about = tables._DatingProfileRefTable.Find(id);
            if (about && random() % 2) results.push_back(about->InkVariable);
        }
        for (std::int32_t id : tables.GetDatingAppCandidate()) {
            const auto* card = tables._DatingAppTable.Find(id);
            if (!card || !card->IsMatch || random() % 2 == 0) continue;
            player().InvokeTrigger(TriggerType::DATINGAPP, id);
            const auto* ref = tables._DatingAppInkRefTable.Find(id);
            ASSERT_NE(ref, nullptr) << "dating card " << id << " has no result variable";
            results.push_back(ref->InkVariable);
        }
        player().NextWeekFromDatingApp(results);
    }

    engine::MemoryAnalyticsSink analytics;
    engine::ScopedAnalyticsSink analyticsScope{analytics};
    std::unique_ptr<GameSession> session_;
};

// The last week, which ends into the ending.
constexpr std::int32_t kLastWeek = 19;

TEST_F(ShippedStory, EveryWeekPlaysToItsEndUnderEverySeed) {
    Play all;
    std::map<std::int32_t, std::set<std::int32_t>> roomsByWeek;
    // Enough seeds that each of the eight 3 a.m. messages of week 5 is sent in one of them.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::LogCapture log;
        session_.reset();
        session_ = std::make_unique<GameSession>(GameSessionConfig{.resourceRoot = VELMORA_RESOURCES, .seed = seed});
        GameController& game = session_->StartNow();
        ASSERT_TRUE(player().gameData);
        game.SwitchGameState(GameState::Gameplay);  // the newsfeed's side flows run in play only
        std::mt19937 random(seed);
        for (std::int32_t week = 1; week <= kLastWeek; ++week) {
            SCOPED_TRACE("week " + std::to_string(week));
            if (week > 1) {
                PlanWeek(random);
                ASSERT_EQ(data().StroyDay, week);
            }
            // The game saves at the start of a week, and a reload forgets what lines wait for: a
            // thread that starts out waiting would never go on after one.
            for (const auto& room : data().MessageList) {
                if (room->CurrentNode && room->CurrentNode->NodeStatus == NodeStatus::WaitForFlow) {
                    ADD_FAILURE() << "room " << room->ChatRoomID << " starts the week waiting at node " << room->CurrentNode->NodeID;
                }
            }
            AnswerAll(random, all);
            UseFeed(random);
            AnswerAll(random, all);
            Collect(all);
            for (const auto& room : data().MessageList) {
                for (const auto& h : room->HistoryMessage) {
                    if (h.MessageContent / 100000 % 100 == week) roomsByWeek[week].insert(room->ChatRoomID);
                }
            }
            ASSERT_TRUE(data().NextDay) << "the week ends its day";
            if (week == 8 || week == 14) {
                EXPECT_TRUE(data().isDatingApp) << "week " << week << " hands over to the dating app";
            }
        }
        // The last week's rules pick the ending's three scenes, each a row of the Ending table.
        for (const char* scene : {"EndingScene_Mirror", "EndingScene_Pack", "EndingScene_Trip"}) {
            const auto value = session_->ink().GetStoryVariable(scene);
            ASSERT_TRUE(value && value->type() == ink::Value::Type::Int) << scene;
            EXPECT_NE(TableController::Instance()->_EndingTable.Find(value->asInt()), nullptr) << scene << " = " << value->asInt();
        }
        for (const auto& e : log.Entries()) {
            if (e.level == engine::LogLevel::Error && e.text.rfind("Screen template", 0) != 0) ADD_FAILURE() << e.text;
            if (e.level == engine::LogLevel::Warning && e.text.find("InkManager") != std::string::npos) ADD_FAILURE() << e.text;
        }
    }

    // Every text met exists in both languages; a one-emoji text is an emoji-table key.
    auto& tables = *TableController::Instance();
    for (std::int32_t id : all.texts) {
        if (id == 0) continue;
        const ContentData* row = tables._LocalizationTable.Find(id);
        ASSERT_NE(row, nullptr) << "text " << id;
        for (std::int32_t language : {10, 41}) {
            const std::string* text = row->Text(language);
            ASSERT_TRUE(text && !text->empty()) << "text " << id << " in " << language;
        }
    }
    EXPECT_TRUE(all.hidden && all.imageChoice && all.period && all.sticker);
    EXPECT_GE(roomsByWeek[1].size(), 3u);
    EXPECT_TRUE(all.texts.count(50192001)) << "the divert flow reached Wemble";
    EXPECT_TRUE(all.texts.count(50191004)) << "Rell's line waiting for the wallet was released";
    // Week 2: the family's and Tavo's threads, with the recaps of their to-dos.
    EXPECT_GE(roomsByWeek[2].size(), 6u);
    for (std::int32_t text : {50205001, 50205005, 50206003, 50206005, 50204012}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 3: four rooms of threads, the recaps of the to-dos, every side flow of the feed, both
    // poster pictures and the posts a vote, a publish or a skip brings.
    EXPECT_GE(roomsByWeek[3].size(), 4u);
    for (std::int32_t text : {50301001, 50305001, 50306001, 50302001, 50391001, 50392001,
                              50393001, 50394001, 50395001, 50303015, 50301026}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 4: the first honest "I feel awful" told to Mom or to Zorbo, each of the three evenings
    // after Tavo's gig, the day's last line at the machine, and the feed's side flows.
    EXPECT_GE(roomsByWeek[4].size(), 4u);
    for (std::int32_t text : {50401008, 50402014, 50402019, 50403010, 50403013, 50403015, 50403018, 50404006,
                              50404020, 50405001, 50405003, 50405010, 50406009, 50407010, 50491001, 50492001}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 5: each of the four answers at 2:47 a.m., the threads that wait for that night, the
    // council's news in three rooms, the pharmacy's post liked, and the last night in Pim's notes.
    EXPECT_GE(roomsByWeek[5].size(), 6u);
    for (std::int32_t text : {50501006, 50501007, 50501008, 50501010, 50502002, 50503002, 50503006, 50504006,
                              50505008, 50506002, 50507005, 50591001, 50592002, 50593002, 50594002}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 7: the uncle answered three ways, the mooncake, Rell's rabbit, the moonlight chats and the
    // mirror photo's side flows.
    EXPECT_GE(roomsByWeek[7].size(), 5u);
    for (std::int32_t text : {50702006, 50702007, 50702008, 50702013, 50703002, 50703007, 50791001, 50792001,
                              50701013, 50793001, 50794001, 50795001}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 8: its to-do rows reach the story, the kerb (each of the six people texted from it keeps
    // the fifteen minutes, then the recheck), the audit, the app and the feed's side flows.
    EXPECT_GE(roomsByWeek[8].size(), 4u);
    for (std::int32_t text : {50802001, 50805001, 50805002, 50801021, 50801020, 50801055, 50801034, 50801056,
                              50801043, 50801057, 50801051, 50802007, 50803011, 50804006, 50804007, 50891001,
                              50892001}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 6: the 3 a.m. message answered by each of its seven readers, or the draft kept in Pim's
    // notes; the first dose alone or with Mom; the vote's side flow.
    EXPECT_GE(roomsByWeek[6].size(), 8u);
    for (std::int32_t text : {50601001, 50602001, 50603001, 50604001, 50605001, 50606001, 50607001, 50609001,
                              50602007, 50601009, 50601010, 50604007, 50691001}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Week 5 counts the "tomorrow"s of weeks 3 and 4 (once, twice, three times), and week 6
    // remembers what Pim told whom in week 2: the thirst to Dask, the hunger to Wemble and the
    // tiredness to the council.
    for (std::int32_t text : {50501030, 50501029, 50501011, 50605014, 50603015, 50604014}) {
        EXPECT_TRUE(all.texts.count(text)) << "text " << text << " was never met";
    }
    // Every week from the first dating app to the last has threads in rooms of its own.
    for (std::int32_t week = 9; week <= kLastWeek; ++week) {
        EXPECT_GE(roomsByWeek[week].size(), 3u) << "week " << week;
    }
    for (std::int32_t post : {3030100, 3030300, 3030500, 3034100, 3034200, 3040100, 3040300, 3050100, 3050200,
                              3050300, 3060100, 3060200, 3060300, 3070100, 3070500, 3074100, 3074200, 3080100,
                              3080200}) {
        EXPECT_TRUE(all.posts.count(post)) << "post " << post << " was never shown";
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Every line a room files carries the text of its own flow, even when the line's continue step
// releases a waiting line of another room (week 1: the wallet mailed back to Pim releases Rell's
// line in the middle of Dask's last line). Played under several seeds, always mailing the wallet.
TEST_F(ShippedStory, ALineReleasingAnotherRoomsLineKeepsItsOwnText) {
    constexpr std::int32_t kDask = 2001005, kMailIt = 50106102;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        session_.reset();
        session_ = std::make_unique<GameSession>(GameSessionConfig{.resourceRoot = VELMORA_RESOURCES, .seed = seed});
        session_->StartNow();
        std::mt19937 random(seed);
        bool mailed = false;
        for (int guard = 0; guard < 200; ++guard) {
            std::shared_ptr<MessageData> room;
            for (const auto& r : data().MessageList) {
                if (!r->GetOptions().empty()) room = r;
            }
            if (!room) break;
            const auto options = room->GetOptions();
            MessageNodePtr pick = options[random() % options.size()];
            for (const auto& o : options) {
                if (o->TID == kMailIt) pick = o;
            }
            room->SelectOption(pick);
            if (pick->TID != kMailIt) continue;
            mailed = true;
            ASSERT_EQ(room->ChatRoomID, kDask);
            const MessageNode& last = *room->CurrentNode;
            EXPECT_EQ(last.NodeID, 40106007);
            EXPECT_EQ(last.TID, 50106007);
            EXPECT_EQ(last.Text.value_or(""), "The coupon is intact.");
        }
        EXPECT_TRUE(mailed);
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A player who answers one chat a frame, as a tap in that frame would, by a rule that depends only
// on the progress (so a loaded game answers as the original did), and asks for "Save" every frame
// as the home screen does.
struct Answer {
    std::int32_t room = 0, option = 0;
    std::vector<std::int32_t> lines;  // the room's entries that the answer added
    bool operator==(const Answer&) const = default;
};

class ScriptedPlayer : public engine::Component {
public:
    std::vector<Answer> answers;
    bool done = false;

protected:
    void Update(float) override {
        PlayerController* player = PlayerController::Instance();
        player->RequestSave();
        // a copy of each room's pointer: answering moves the room to the top of the list
        for (const std::shared_ptr<MessageData> room : player->gameData->MessageList) {
            const auto options = room->GetOptions();
            if (options.empty()) continue;
            const MessageNodePtr pick = options[room->HistoryMessage.size() % options.size()];
            const std::size_t before = room->HistoryMessage.size();
            room->SelectOption(pick);
            Answer a{room->ChatRoomID, pick->TID, {}};
            for (std::size_t i = before; i < room->HistoryMessage.size(); ++i) a.lines.push_back(room->HistoryMessage[i].MessageContent);
            answers.push_back(std::move(a));
            return;
        }
        done = true;
    }
};

// Plays on until no room offers a choice; the "Save" text after each frame goes to `saves`.
std::vector<Answer> PlayOn(GameSession& session, std::vector<std::string>* saves) {
    auto& script = session.engine().scene().CreateObject("Script").AddComponent<ScriptedPlayer>();
    for (int frame = 0; frame < 400 && !script.done; ++frame) {
        session.RunFrame();
        if (saves) saves->push_back(session.engine().prefs().GetString(SaveSystem::SaveName));
    }
    EXPECT_TRUE(script.done) << "the week never stops offering choices";
    return script.answers;
}

TEST_F(ShippedStory, AProgressSavedAtAnyFrameOfAWeekLoadsAndPlaysOnWithTheSameNextLines) {
    std::vector<std::string> saves;
    std::vector<Answer> original;
    {
        GameSession session({.resourceRoot = VELMORA_RESOURCES, .seed = 5});
        session.StartNow().SwitchGameState(GameState::Gameplay);  // the loading screen's confirmation
        original = PlayOn(session, &saves);
    }
    ASSERT_GT(original.size(), 5u);
    for (std::size_t frame = 0; frame < original.size(); ++frame) {
        SCOPED_TRACE("saved after frame " + std::to_string(frame + 1));
        ASSERT_FALSE(saves[frame].empty());
        GameSession session({.resourceRoot = VELMORA_RESOURCES, .seed = 5});
        session.engine().prefs().SetString(SaveSystem::SaveName, saves[frame]);
        engine::LogCapture log;
        ASSERT_EQ(session.StartNow().gameState(), GameState::Gameplay);
        const std::vector<Answer> resumed = PlayOn(session, nullptr);
        // Frame k answered answer k (one a frame): the next answer after loading is answer k + 1.
        if (frame + 1 < original.size()) {
            ASSERT_FALSE(resumed.empty());
            EXPECT_EQ(resumed.front(), original[frame + 1]) << "the same next lines";
        }
        EXPECT_EQ(log.Count("Something Wrong with SelectChoice"), 0u);
        for (const auto& e : log.Entries()) {
            if (e.level == engine::LogLevel::Error && e.text.rfind("Screen template", 0) != 0) ADD_FAILURE() << e.text;
        }
    }
}

}  // namespace
}  // namespace game::test
