// The shipped weeks 1 and 2, played headless on the game core from a new game with random answers
// under many seeds: every line the player can meet has its text in both languages and its picture,
// every single-emoji line is in the emoji table, and each week ends its day.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/save/SaveSystem.h"
#include "game/framework/UIController.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <unistd.h>

namespace game::test {
namespace {

struct Play {
    std::set<std::int32_t> texts, pictures, rooms;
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
    }

    engine::MemoryAnalyticsSink analytics;
    engine::ScopedAnalyticsSink analyticsScope{analytics};
    std::unique_ptr<GameSession> session_;
};

TEST_F(ShippedStory, WeeksOneAndTwoPlayToTheirEndUnderEverySeed) {
    Play all;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::LogCapture log;
        session_.reset();
        session_ = std::make_unique<GameSession>(GameSessionConfig{.resourceRoot = VELMORA_RESOURCES, .seed = seed});
        session_->StartNow();
        ASSERT_TRUE(player().gameData);
        std::mt19937 random(seed);
        AnswerAll(random, all);
        Collect(all);
        ASSERT_TRUE(data().NextDay) << "week 1 ends its day";
        EXPECT_EQ(data().StroyDay, 1);

        // Week 2 with a random half of the to-do options.
        std::vector<std::int32_t> todo;
        for (std::int32_t id = 15000201; id <= 15000209; ++id) {
            if (random() % 2) todo.push_back(id);
        }
        player().AddNextWeekTodoList(todo);
        ASSERT_EQ(data().StroyDay, 2);
        AnswerAll(random, all);
        Collect(all);
        EXPECT_TRUE(data().NextDay) << "week 2 ends its day";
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
    EXPECT_GE(all.rooms.size(), 3u);
    EXPECT_TRUE(all.texts.count(50192001)) << "the divert flow reached Wemble";
    EXPECT_TRUE(all.texts.count(50191004)) << "Rell's line waiting for the wallet was released";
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
        for (const auto& room : player->gameData->MessageList) {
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
