/*
 * Plays the game through to its ending or an earlier stop, choosing at random, and gathers what it
 * met and what went wrong. Play makes a throw-away data folder and a session, lets Player::Run
 * drive it, and then turns the captured log into problems. Run works through one week at a time:
 * it acts until nothing is left, reads the rooms, and asks ChangeWeek to lead into the next. The
 * player's choices come from one seeded generator, so the order of the draws matters to the whole
 * run. CountContent is separate and only reads the story files.
 */
#include "Playthrough.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/data/GlobalDefine.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace autoplay {

namespace {

using namespace game;

// The weeks the next-day popup sends to a scene transition, and the week whose end is the ending.
constexpr std::int32_t kTransitionWeeks[] = {4, 5, 6};
constexpr std::int32_t kEndingWeek = 19;
constexpr std::int32_t kLastStoryDay = 20;
constexpr std::int32_t kSkipPostSpecialBase = 10000019;  // the player's post skipped: 10000019 + week
constexpr int kTodoSlots = 6;
constexpr int kDatingCards = 5;
// Every action of the player is followed by this many frames (the save point runs at each).
constexpr int kFramesPerAction = 1;
// A week that offers nothing to do and does not end within this many actions is stuck.
constexpr int kActionsPerWeek = 2000;
// The reactions of the post card's emoji panel.
const char* const kReactions[] = {"EM02", "EM06", "EM10", "EM14", "EM18", "EM20"};

class Player {
public:
    // The product wraps at 32 bits, which spreads neighbouring seeds apart: seed 1 gives
    // 2654435778 and seed 2 gives 1013904243. Session, config and result are kept as references
    // and must outlive the player.
    Player(GameSession& session, const PlayConfig& config, PlayResult& result, Frontend* frontend)
        : session_(session), config_(config), result_(result), frontend_(frontend), random_(config.seed * 2654435761u + 17u) {}

    void Run();

private:
    PlayerController& player() { return session_.player(); }
    GameData& data() { return *session_.player().gameData; }
    TableController& tables() { return session_.tables(); }
    // An index from 0 to n - 1, so n must be at least 1; an empty list has to be ruled out before
    // the call.
    int Pick(std::size_t n) { return random_.Range(0, static_cast<int>(n)); }
    bool Coin() { return random_.Range(0, 2) == 1; }
    void Frame() { session_.RunFrames(kFramesPerAction); }

    bool AnswerOneChat();
    bool ActOnOnePost();
    bool HandlePlayerPost();
    void ReadRooms();
    // The week's end, as the next-day popup leads it; false when the playthrough stops here.
    bool ChangeWeek();
    void Planning();
    void DatingApp();
    void Ending();
    bool HasStory(std::int32_t week);
    bool EndsInDatingApp(std::int32_t week);
    void CheckText(std::int32_t id, const std::string& where);
    void CheckMessagePicture(const std::string& name);
    void Collect();

    GameSession& session_;
    const PlayConfig& config_;
    PlayResult& result_;
    Frontend* frontend_;
    engine::Random random_;
    // Ids are kept for the whole run and not cleared by a new week, so a post is acted on once
    // even if it stays in the list.
    std::set<std::int32_t> handledPosts_;
};

// Ids of 0 or below mean no text and pass unreported. A missing row is reported once for each
// language, while a row with only English filled in adds just the entry for 41; the set swallows
// repeats with the same place.
void Player::CheckText(std::int32_t id, const std::string& where) {
    if (id <= 0) return;
    const ContentData* row = tables()._LocalizationTable.Find(id);
    for (std::int32_t language : {10, 41}) {
        const std::string* text = row ? row->Text(language) : nullptr;
        if (!text || text->empty()) result_.missingStrings.insert(fmt::format("text {} ({}) of {}", id, language, where));
    }
}

void Player::CheckMessagePicture(const std::string& name) {
    for (std::int32_t language : {10, 41}) {
        const auto found = ImageLoader::LoadMessageImage(name, language);
        if (!found || found->path.ends_with("Default"))
            result_.defaultPictures.insert(fmt::format("MessageImage {} ({})", name, language));
    }
}

bool Player::AnswerOneChat() {
    std::vector<std::size_t> waiting;  // indexes in the chat list
    for (std::size_t i = 0; i < data().MessageList.size(); ++i) {
        if (!data().MessageList[i]->GetOptions().empty()) waiting.push_back(i);
    }
    if (waiting.empty()) return false;
    const std::size_t index = waiting[static_cast<std::size_t>(Pick(waiting.size()))];
    const auto room = data().MessageList[index];
    const auto options = room->GetOptions();
    for (const auto& option : options) {
        if (option->NodeType == NodeType::Image || option->NodeType == NodeType::Sticker) CheckMessagePicture(option->FileName.value_or(""));
        else CheckText(option->TID, fmt::format("a choice in room {}", room->ChatRoomID));
        if (option->TID > 0) result_.lines.insert(option->TID);  // offered, even when its pick is not echoed
    }
    const auto option = static_cast<std::size_t>(Pick(options.size()));
    if (frontend_) {
        // The front end may report a problem after the answer did get through. Comparing the node
        // before and after shows this, so the choice is not made a second time.
        const MessageNodePtr before = room->CurrentNode;
        if (auto problem = frontend_->Answer(session_, index, option)) {
            result_.problems.emplace(fmt::format("week {}, room {}: {}", data().StroyDay, room->ChatRoomID, *problem), "error");
            // The playthrough goes on through the managers, unless the screens answered after all.
            if (room->CurrentNode == before) room->SelectOption(options[option]);
        }
    } else {
        room->SelectOption(options[option]);
    }
    room->SetRead();  // the conversation closes
    Frame();
    return true;
}

bool Player::ActOnOnePost() {
    // The loop walks a copy, as votes, likes and replies run game code that could change PostList
    // meanwhile.
    for (const auto& post : std::vector(data().PostList)) {
        // Marking the post as handled before acting and returning after the first new one lets Run
        // look for chat answers again between two posts.
        if (!post || !handledPosts_.insert(post->ID).second) continue;
        post->IsRead = true;
        result_.posts.insert(post->ID);
        if (const PostContextTableData* main = post->PostContextTableDataCache()) {
            CheckText(main->PostContentTID, fmt::format("post {}", post->ID));
            for (const PostVoteData& v : main->VoteData) CheckText(v.OptionTID, fmt::format("a vote of post {}", post->ID));
            if (!main->VoteData.empty() && Coin()) {
                const PostVoteData& vote = main->VoteData[static_cast<std::size_t>(Pick(main->VoteData.size()))];
                post->SetVote(vote.OptionID);
                player().OnSelectVote(vote.OptionID);
            }
        }
        for (const PostContextTableData* comment : post->GetCommentDataList()) {
            if (comment) CheckText(comment->PostContentTID, fmt::format("a comment of post {}", post->ID));
        }
        if (!post->ImageName().empty()) {
            for (std::int32_t language : {10, 41}) {
                const auto found = ImageLoader::LoadPostImage(post->ImageName(), language);
                if (!found || found->path.ends_with("Default"))
                    result_.defaultPictures.insert(fmt::format("Post {} ({})", post->ImageName(), language));
            }
        }
        if (Coin()) {  // a like, as the like button or a double tap gives it
            if (!post->IsLike && !post->FirstLike) {
                post->FirstLike = true;
                player().InvokeTrigger(TriggerType::LIKE, post->ID);
                player().CheckIneractTrigger(SideFlow::Like, post->ID);
            }
            post->IsLike = true;
            if (Coin()) post->SetEmojiImage(kReactions[Pick(std::size(kReactions))]);
        }
        const auto replies = post->GetPlayerReplyOption();
        if (!replies.empty() && Coin()) {
            const PostContextTableData* reply = replies[static_cast<std::size_t>(Pick(replies.size()))];
            if (reply) {
                CheckText(reply->PostContentTID, fmt::format("a reply to post {}", post->ID));
                post->SetPlayerReply(reply->Id);
            }
        }
        Frame();
        return true;
    }
    return false;
}

bool Player::HandlePlayerPost() {
    if (data().PlayerPost.empty()) return false;
    const auto& candidates = data().PlayerPost;
    if (Coin()) {
        // Taken by value, because ClearPlayerPostData empties the list that candidates refers to.
        const auto chosen = candidates[static_cast<std::size_t>(Pick(candidates.size()))];
        player().InsertPlayerPost(chosen);
        player().ClearPlayerPostData();
        player().isPostDataDirty = true;
    } else {
        // Week 3 gives 10000022. Both branches clear the candidates, or Run would come back to the
        // same choice.
        player().InvokeSpecial(data().StroyDay + kSkipPostSpecialBase);
        player().ClearPlayerPostData();
    }
    Frame();
    return true;
}

void Player::ReadRooms() {
    for (const auto& room : data().MessageList) room->SetRead();
    player().SetAllNotificationRead();
}

// A week ends into the dating app when an InkVariable row sets AppWeek to its number.
bool Player::EndsInDatingApp(std::int32_t week) {
    for (const auto& [id, row] : tables()._InkVariableTable) {
        if (row.VariableName == "AppWeek" && row.VariableValue == week) return true;
    }
    return false;
}

bool Player::HasStory(std::int32_t week) {
    return session_.engine().resources().LoadText(PlayerController::StoryPath(week), {".json"}).has_value();
}

void Player::Planning() {
    const std::int32_t next = data().StroyDay + 1;
    const std::vector<std::int32_t> offered = tables().RandomTodoList(next);
    for (std::int32_t id : offered) {
        if (!tables()._TodoListRefTable.Find(id))
            result_.problems.emplace(fmt::format("week {}: to-do option {} has no TodoListRef row", next, id), "error");
    }
    if (static_cast<int>(offered.size()) < kTodoSlots)
        result_.problems.emplace(fmt::format("week {}: the planning offers {} options for {} slots", next, offered.size(), kTodoSlots),
                                 "error");
    std::vector<std::int32_t> pool = offered, chosen;
    // Draws without repeats by taking each pick out of the pool. With four options for six slots
    // all four are chosen, and the shortage stays recorded as a problem.
    while (!pool.empty() && static_cast<int>(chosen.size()) < kTodoSlots) {
        const auto it = pool.begin() + Pick(pool.size());
        chosen.push_back(*it);
        pool.erase(it);
    }
    player().AddNextWeekTodoList(chosen);
}

// Gathers the story variables of randomly kept profile lines and of matches, and hands them over
// in one call at the end, which leads into the next week.
void Player::DatingApp() {
    std::vector<std::string> inkRef;
    // Every about-me line the app offers is a row of the profile table.
    for (const auto& [id, row] : tables()._DatingProfileRefTable)
        if (Coin()) inkRef.push_back(row.InkVariable);
    const std::vector<std::int32_t> candidates = tables().GetDatingAppCandidate();
    if (static_cast<int>(candidates.size()) < kDatingCards)
        result_.problems.emplace(fmt::format("the dating app has {} candidates for {} cards", candidates.size(), kDatingCards), "error");
    for (std::int32_t id : candidates) {
        const auto* row = tables()._DatingAppTable.Find(id);
        if (!row) continue;
        CheckText(row->DescID, fmt::format("dating profile {}", id));
        // The coin is tossed first, so every candidate with a row uses one draw whether or not it
        // can match; swapping the two tests would change the later choices of a seed.
        if (!Coin() || !row->IsMatch) continue;  // a pass
        player().InvokeTrigger(TriggerType::DATINGAPP, id);
        if (const auto* ref = tables()._DatingAppInkRefTable.Find(id)) inkRef.push_back(ref->InkVariable);
        else result_.problems.emplace(fmt::format("dating-app id {} has no DatingAppRef row", id), "error");
    }
    player().NextWeekFromDatingApp(inkRef);
}

void Player::Ending() {
    result_.ended = true;
    for (const char* scene : {"EndingScene_Mirror", "EndingScene_Pack", "EndingScene_Trip"}) {
        // Each scene's variable holds a key of the Ending table. A missing, non-integer or unknown
        // key is recorded, and the other scenes are still checked.
        const auto value = session_.ink().GetStoryVariable(scene);
        if (!value || value->type() != ink::Value::Type::Int) {
            result_.problems.emplace(fmt::format("the ending: the story does not define the integer {}", scene), "error");
            continue;
        }
        const std::int32_t key = value->asInt();
        const EndingTableData* row = tables()._EndingTable.Find(key);
        if (!row) {
            result_.problems.emplace(fmt::format("the ending: {} = {} is no Ending row", scene, key), "error");
            continue;
        }
        result_.endingRows.insert(key);
        for (std::int32_t text : row->EndingText) CheckText(text, fmt::format("ending row {}", key));
    }
}

// The order of the tests matters: the ending comes before the lastWeek limit, and the story check
// before anything that leaves the week. With day 7 and no story for 8, contentEnd becomes 8 and
// nothing is planned.
bool Player::ChangeWeek() {
    const std::int32_t day = data().StroyDay;
    // The ending is the last week's own end, so a playthrough that stops after that week plays it.
    if (day == kEndingWeek) {
        Ending();
        return false;
    }
    if (config_.lastWeek > 0 && day >= config_.lastWeek) return false;
    if (day >= kLastStoryDay) return false;
    if (!HasStory(day + 1)) {
        result_.contentEnd = day + 1;
        return false;
    }
    if (std::find(std::begin(kTransitionWeeks), std::end(kTransitionWeeks), day) != std::end(kTransitionWeeks)) {
        // These weeks have no planning, so the week changes with an empty list, even when
        // isDatingApp is set.
        player().AddNextWeekTodoList({});
    } else if (data().isDatingApp) {
        DatingApp();
    } else {
        Planning();
    }
    Frame();
    // The day must have gone up by exactly one; if the game did not follow, Run stops instead of
    // playing the same week again.
    return data().StroyDay == day + 1;
}

// Reads the rooms' histories once at the end of the run, so lines the story showed without a
// choice are counted too. Period entries and ids of 0 or below are left out.
void Player::Collect() {
    for (const auto& room : data().MessageList) {
        result_.rooms.insert(room->ChatRoomID);
        for (const History& h : room->HistoryMessage) {
            if (h.Frame == NodeType::Image || h.Frame == NodeType::Sticker) {
                CheckMessagePicture(h.ImageName.value_or(""));
            } else if (h.Frame != NodeType::Period && h.MessageContent > 0) {
                result_.lines.insert(h.MessageContent);
                CheckText(h.MessageContent, fmt::format("a line in room {}", room->ChatRoomID));
            }
        }
    }
    for (const auto& [id, row] : tables()._AchevementTable) {
        if (player().GetAchievement(id)) result_.achievements.insert(id);
    }
}

void Player::Run() {
    GameController& controller = session_.StartNow();
    // Still being in Init after the start ends the run with the tables' load error; there is
    // nothing to play or collect.
    if (controller.gameState() == GameState::Init) {
        result_.problems.emplace("the game does not start: " + tables().loadError(), "error");
        return;
    }
    if (!frontend_) {
        controller.SwitchGameState(GameState::Gameplay);  // the loading screen's confirmation
    } else if (auto problem = frontend_->ConfirmLoading(session_)) {
        result_.problems.emplace("the loading screen: " + *problem, "error");
        controller.SwitchGameState(GameState::Gameplay);
    }
    if (config_.firstWeek > 1) {
        // A made-up progress: week 1's start, jumped to the end of the week before the first, with
        // the values asked for and, where a planning leads into the week, a planning at random.
        data().StroyDay = config_.firstWeek - 1;
        // The day before counts as ended, as it would after being played: to begin at week 8,
        // StroyDay is 7 and the steps below lead into 8.
        data().NextDay = true;
        if (!HasStory(config_.firstWeek)) {
            result_.contentEnd = config_.firstWeek;
            return;
        }
        for (const StartValue& v : config_.startValues) {
            // Each start value needs at least one candidate. It is set before the week changes, so
            // the new week begins with it.
            const std::int32_t value = v.values[static_cast<std::size_t>(Pick(v.values.size()))];
            if (v.isBool) session_.ink().SetStoryVariable(v.name, value != 0);
            else session_.ink().SetStoryVariable(v.name, value);
        }
        // A week after an app week starts from the dating app's results, as it does in play.
        if (EndsInDatingApp(config_.firstWeek - 1)) DatingApp();
        else if (tables()._TodoListTable.Find(GlobalDefine::GetTodoListID(config_.firstWeek))) Planning();
        else player().AddNextWeekTodoList({});
        Frame();
    }
    // Chat answers come first, then posts, then the player's own post, since the || stops at the
    // first that found work. The search starts over after each action because an answer can open
    // new choices. At 2000 actions it gives up, and the week is a problem if the day has not
    // ended.
    for (;;) {
        result_.lastWeek = data().StroyDay;
        int actions = 0;
        while (actions < kActionsPerWeek && (AnswerOneChat() || ActOnOnePost() || HandlePlayerPost())) ++actions;
        ReadRooms();
        Frame();
        if (!data().NextDay) {
            result_.problems.emplace(fmt::format("week {}: nothing left to do and the day does not end", data().StroyDay), "error");
            break;
        }
        if (!ChangeWeek()) break;
    }
    // Reached from each break of the loop, so a stuck run still reports its rooms, lines and
    // achievements.
    Collect();
}

// A fresh folder under `root` (or the memory-backed one, or the temporary folder), removed with it.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root) {
        std::error_code ec;
        if (root.empty()) root = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        // mkdtemp writes the unique name over the six X characters, which is why the pattern is a
        // writable string and is read back afterwards.
        std::string pattern = (root / "velmora-autoplay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder under " + root.string());
        path_ = pattern;
    }
    ~DataFolder() {
        // The error_code form does not throw on a failed delete, which in a destructor would end
        // the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

PlayResult Play(const PlayConfig& config, Frontend* frontend) {
    PlayResult result;
    result.seed = config.seed;
    result.language = config.language;
    engine::LogCapture log;
    try {
        // The folder is declared outside the inner block, so the session is gone before Detach
        // runs and the folder is deleted last.
        const DataFolder data(config.dataRoot);
        {
            GameSession session(
                {.resourceRoot = config.resourceRoot, .dataDir = data.path(), .seed = config.seed, .language = config.language});
            if (frontend) frontend->Attach(session);
            else session.UseStandInScreens();
            Player(session, config, result, frontend).Run();
        }
        if (frontend) frontend->Detach();
    } catch (const std::exception& e) {
        // By now unwinding has destroyed any session, so the front end lets go in the same order
        // as after a normal run.
        if (frontend) frontend->Detach();
        result.problems.emplace(std::string("the playthrough stopped: ") + e.what(), "error");
    }
    // emplace keeps the first entry for a text, so a message logged many times is listed once,
    // with its first level.
    for (const engine::LogEntry& e : log.Entries()) {
        if (e.level == engine::LogLevel::Error) result.problems.emplace(e.text, "error");
        else if (e.level == engine::LogLevel::Warning) result.problems.emplace(e.text, "warning");
        if (e.text.find("No such string") != std::string::npos) result.missingStrings.insert(e.text);
    }
    return result;
}

ContentCensus CountContent(const std::filesystem::path& resourceRoot) {
    ContentCensus census;
    // The eight positional tags of a line or choice as the compiled story writes them.
    static const std::regex kLine(
        R"re("#","\^\w+ ?","/#","#","\^\d+ ?","/#","#","\^(\d+) ?","/#","#","\^\d+ ?","/#","#","\^[^"]*","/#","#","\^[^"]*","/#","#","\^[^"]*","/#","#","\^(\d+)")re");
    for (std::int32_t week = 1; week <= kLastStoryDay; ++week) {
        std::ifstream in(resourceRoot / fmt::format("InkStory/Week{:02}.json", week), std::ios::binary);
        if (!in) continue;
        census.weeks.push_back(week);
        std::stringstream text;
        text << in.rdbuf();
        const std::string story = text.str();
        // The matches point into story, so it has to stay a named string through the loop; the
        // default-built end marks the finish.
        for (std::sregex_iterator it(story.begin(), story.end(), kLine), end; it != end; ++it) {
            // Group 1 is the text id and group 2 the room number. An id of 0 is not counted as a
            // line, yet its room is still added.
            const std::int32_t tid = std::stoi((*it)[1]);
            if (tid > 0) census.lines.insert(tid);
            census.rooms.insert(std::stoi((*it)[2]));
        }
    }
    return census;
}

}  // namespace autoplay
