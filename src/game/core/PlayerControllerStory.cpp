// The story-day side of the player controller: starting and restoring weeks, filing nodes into
// chat rooms, the story manager's events, achievements, the week change and the per-frame saves.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerController.h"
#include "game/save/SaveRecords.h"
#include "game/save/SaveSystem.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// Language the tables fall back on while there is no progress to read one from.
constexpr std::int32_t kEnglish = 10;

// Null while no engine is running, so each caller checks before it reads or writes a preference.
engine::Prefs* Preferences() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->prefs() : nullptr;
}

}  // namespace

// The number is padded to at least three digits: id 7 gives "Achievement007", id 1234 gives
// "Achievement1234". Achievements already earned are found only by this text, so a changed format
// would make them look unearned.
std::string PlayerController::AchievementKey(std::int32_t id) { return fmt::format("Achievement{:03}", id); }

std::string PlayerController::StoryPath(std::int32_t week) { return fmt::format("InkStory/Week{:02}", week); }

void PlayerController::Awake() {
    // The tables show texts in the player's language.
    if (auto* tables = TableController::Instance()) {
        // The progress is looked at on each request, so a game started or loaded later brings its
        // own language without connecting again.
        languageSource_ = tables->SetLanguageSource([this] { return gameData ? gameData->Language : kEnglish; });
    }
}

// The connected function holds this controller's pointer and must not be called once the
// controller is gone.
void PlayerController::OnDestroy() { languageSource_.Disconnect(); }

// The story state is stored first because both saves below write the same GameData and would
// otherwise carry an older state. Each flag is lowered before its work starts, so a request raised
// during that work stays up for the next save point.
void PlayerController::SavePoint() {
    if (isMessageDataDirty) {
        isMessageDataDirty = false;
        if (auto* ink = InkManager::Instance(); ink && gameData) gameData->StorySaveData = ink->SaveStory();
    }
    if (isSaveRequested) {
        isSaveRequested = false;
        if (gameData) SaveSystem::SaveGame(*gameData);
    }
    if (isAutoSave) {
        isAutoSave = false;
        AutoSave();
    }
}

void PlayerController::AutoSave() {
    if (gameData) SaveRecords::WriteAutoSave(*gameData);
}

// The new-game special comes last because the rules it fires write posts, flags and notifications
// into the progress made just above.
void PlayerController::Init() {
    gameData = std::make_unique<GameData>();
    gameData->Init();
    InvokeSpecial(ToInt(SpecialTrigger::SP1_DAY1));
}

void PlayerController::SetGameData(std::unique_ptr<GameData> data) { gameData = std::move(data); }

// The handlers are connected after the story has started, so events raised during that start do
// not reach the ones added here. Each call adds one set; call ResetInkCallback before calling this
// again, or every event is handled twice.
void PlayerController::InitMessageSystem(bool isNew) {
    if (isNew) InitNewMessage();
    else LoadMessage();
    InkManager* ink = InkManager::Instance();
    if (!ink) return;
    variableHandlers_.push_back(ink->GlobalVariableChangedEvent.Connect(
        [this](InkManager& sender, const GlobalVarChangedEventArgs& args) { OnGlobalVariableChange(sender, args); }));
    waitingHandlers_.push_back(ink->WaitingCompleteCallbackEvent.Connect(
        [this](InkManager& sender, const WaitingCompleteEventArgs& args) { OnWaitingComplete(sender, args); }));
    achievementHandlers_.push_back(ink->AchievementChangedCallbackEvent.Connect(
        [this](InkManager& sender, const AchievementEventArgs& args) { OnAchievementComplete(sender, args); }));
}

// Undoes one InitMessageSystem. The lists may be empty when no story was started yet, and pop_back
// on an empty vector is undefined, hence the check.
void PlayerController::ResetInkCallback() {
    InkManager* ink = InkManager::Instance();
    if (!ink) return;
    // the last set of handlers goes; its connections disconnect themselves
    for (auto* handlers : {&variableHandlers_, &waitingHandlers_, &achievementHandlers_}) {
        if (!handlers->empty()) handlers->pop_back();
    }
}

// The three lists grow and shrink together, so the largest size is the number of attached sets. A
// result of 2 means InitMessageSystem ran twice with no ResetInkCallback between.
std::size_t PlayerController::AttachedHandlerCount() const {
    return std::max({variableHandlers_.size(), waitingHandlers_.size(), achievementHandlers_.size()});
}

// On failure `text` keeps what it held. Both callers pass a fresh string and ignore the result, so
// they go on with an empty text.
bool PlayerController::LoadStoryText(const std::string& path, std::string& text) const {
    engine::Engine* engine = engine::Engine::Current();
    std::optional<std::string> loaded = engine ? engine->resources().LoadText(path, {".json"}) : std::nullopt;
    if (!loaded) {
        engine::Log::Error("Story not found : " + path);
        return false;
    }
    text = std::move(*loaded);
    return true;
}

// Starts the week StroyDay names. The choices made at the end of the last week become story
// variables: to-do ids are turned into names through the table, then all names are handed to
// InitNewStory before the first nodes are drawn. Existing rooms stay and take the new lines
// through FileFirstNode.
void PlayerController::InitNewMessage() {
    const std::string path = StoryPath(gameData->StroyDay);
    std::string text;
    LoadStoryText(path, text);

    std::vector<std::string> outer;
    const TableController* tables = TableController::Instance();
    for (std::int32_t id : gameData->TodoList) {
        const TodoListRefTableData* row = tables ? tables->_TodoListRefTable.Find(id) : nullptr;
        if (!row) {
            engine::Log::Error(fmt::format("No TodoListRef row for the to-do id {}; its story variable is not set", id));
            // One unknown id costs only its own variable; the rest of the list still counts.
            continue;
        }
        outer.push_back(row->InkVariable);
    }
    // These entries are variable names already, so they need no table row.
    for (const std::string& name : gameData->DatingAppInkList) outer.push_back(name);

    InkManager* ink = InkManager::Instance();
    if (!ink) return;
    ink->InitNewStory(text, outer, path);
    ink->ProcessLoadedStory();
    for (const MessageNodePtr& node : ink->StartFromHead()) FileFirstNode(node);
}

// Files one opening node of a week. Rooms are matched by the ChatRoomID of their current node, so
// a room without a current node is passed over; when none matches, a new room is made. Unlike
// HandleNewMessage it never queues behind a choice, since the new week replaces whatever the room
// was waiting on.
void PlayerController::FileFirstNode(const MessageNodePtr& n) {
    if (!n || n->NodeStatus == NodeStatus::None) return;  // the flow had nothing to give
    std::shared_ptr<MessageData> target;
    std::vector<std::shared_ptr<MessageData>> moveOn;
    // The trigger below can insert a post whose interaction flow adds or reorders rooms, which
    // would break a loop over the live list.
    const auto rooms = gameData->MessageList;  // filing may add rooms
    for (const auto& room : rooms) {
        if (!room->CurrentNode || room->CurrentNode->ChatRoomID != n->ChatRoomID) continue;
        InvokeTrigger(TriggerType::MESSAGENODE, n->NodeID);
        room->AddPeriod(*n);
        room->AddToHistory(n->NodeType, n->UserID, n->TID, n->FileName, n->AtList);
        room->CurrentNode = n;
        // Rooms move on only after the loop. A node of another status, such as WatiForChoice,
        // stays current without a NextMessage call.
        if (n->NodeStatus == NodeStatus::Normal) moveOn.push_back(room);
        target = room;
    }
    for (const auto& room : moveOn) room->NextMessage();
    if (!target) {
        target = std::make_shared<MessageData>();
        target->MessageStart(n);
        gameData->MessageList.push_back(target);
    }
    MakeNewMessageTop(target);
}

// Restores the week from the stored state and leaves the chat rooms as they were saved. No outer
// variables are passed, unlike in InitNewMessage. When the state is refused, RestartWeek does the
// whole start itself, including storing the new state, so nothing after it may run.
void PlayerController::LoadMessage() {
    const std::string path = fmt::format("InkStory/week{:02}", gameData->StroyDay);
    std::string text;
    LoadStoryText(path, text);
    InkManager* ink = InkManager::Instance();
    if (!ink) return;
    ink->InitNewStory(text, std::nullopt, path);
    // A progress without a stored state is loaded from an empty one rather than from null.
    if (!ink->LoadStory(gameData->StorySaveData ? gameData->StorySaveData : std::make_shared<game::StorySaveData>())) {
        RestartWeek();
        return;
    }
    ink->ProcessLoadedStory();
    gameData->StorySaveData = ink->StorySaveData;
}

// The state is taken from the running story before anything is reloaded, because LoadMessage
// replaces that story and restores it from this copy. The story is restored even when a table
// failed; the failure only travels back in the result.
TableLoadResult PlayerController::ReloadContent() {
    InkManager* ink = InkManager::Instance();
    TableController* tables = TableController::Instance();
    if (!gameData || !ink || !tables) return {false, "no game to reload"};
    // (the stored state holds the week's interaction triggers still to fire)
    if (ink->story) gameData->StorySaveData = ink->SaveStory();
    const TableLoadResult loaded = tables->InitCSV();
    LoadMessage();
    // Makes the next save point store the restored state and tells the newsfeed that its posts may
    // read differently.
    isMessageDataDirty = true;
    isPostDataDirty = true;
    engine::Log::Info(fmt::format("Reloaded the tables{} and {}", loaded ? "" : " (failed: " + loaded.error + ")",
                                  StoryPath(gameData->StroyDay)));
    return loaded;
}

void PlayerController::RestartWeek() {
    // The saved story state cannot be used (the story changed beyond what a load can mend): the
    // week starts again from its head. Rooms the fresh start gives a line take it; a room waiting
    // on the old state's place (a choice, a line) is left with nothing to wait for, so that no
    // answer reaches a story that does not have it.
    std::vector<std::pair<std::shared_ptr<MessageData>, MessageNodePtr>> before;
    // Remembers which node each room held, to tell afterwards which rooms got a new one.
    for (const auto& room : gameData->MessageList) before.emplace_back(room, room->CurrentNode);
    gameData->StorySaveData.reset();
    InitNewMessage();
    for (const auto& [room, node] : before) {
        // An unchanged pointer means the fresh start gave this room nothing. With rooms A and B
        // and an opening line for A only, A keeps its new node and B's old one is dropped. Rooms
        // made by the restart are not in `before` and stay untouched.
        if (room->CurrentNode == node) room->CurrentNode.reset();
    }
    if (InkManager* ink = InkManager::Instance()) gameData->StorySaveData = ink->SaveStory();
}

// Rooms are matched by their own ChatRoomID. The node is then queued, filed at once, or used to
// open a new room that goes to the top.
void PlayerController::HandleNewMessage(const MessageNodePtr& node) {
    if (!node || node->NodeStatus == NodeStatus::None) return;  // the flow had nothing to give
    auto& rooms = gameData->MessageList;
    const auto it = std::find_if(rooms.begin(), rooms.end(),
                                 [&](const auto& room) { return room->ChatRoomID == node->ChatRoomID; });
    if (it != rooms.end()) {
        // Filing rebuilds MessageList, which invalidates `it`; the shared pointer keeps the room
        // reachable.
        const std::shared_ptr<MessageData> room = *it;
        if (room->WaitsForChoice() || !room->WaitingNodes.empty()) {
            // Filing it now would take the player's pending choice away: it waits behind the
            // choice, after any line that waits already.
            room->WaitingNodes.push_back(node);
            SetMessageDataDirty();
            if (!room->WaitsForChoice()) FileWaitingNodes(*room);  // the choice is gone: in order, now
            return;
        }
        FileIntoRoom(room, node);
        return;
    }
    auto room = std::make_shared<MessageData>();
    room->MessageStart(node);
    rooms.push_back(room);
    MakeNewMessageTop(room);
}

// The trigger fires while the room still stands on its previous node. A rule may insert a post
// whose interaction flow files another node, and that node then enters the history before this
// one. CurrentNode must be set before NextMessage, so that the room moves on from the new node.
void PlayerController::FileIntoRoom(const std::shared_ptr<MessageData>& room, const MessageNodePtr& node) {
    room->AddPeriod(*node);
    InvokeTrigger(TriggerType::MESSAGENODE, node->NodeID);
    room->AddToHistory(node->NodeType, node->UserID, node->TID, node->FileName, node->AtList);
    room->CurrentNode = node;
    room->NextMessage();
    MakeNewMessageTop(room);
}

// A room that is not in MessageList is ignored. The lookup also gives the shared pointer that
// FileIntoRoom needs from a plain reference.
void PlayerController::FileWaitingNodes(MessageData& room, bool evenBehindChoice) {
    if (!gameData) return;
    const auto& rooms = gameData->MessageList;
    const auto it = std::find_if(rooms.begin(), rooms.end(), [&](const auto& r) { return r.get() == &room; });
    if (it == rooms.end()) return;
    const std::shared_ptr<MessageData> target = *it;
    // The test is repeated for each node because a filed node can itself bring a choice: of a
    // waiting line, choice and line, the first two are filed and the last waits on.
    while (!target->WaitingNodes.empty() && (evenBehindChoice || !target->WaitsForChoice())) {
        const MessageNodePtr node = target->WaitingNodes.front();
        // Taken out before it is filed, since filing can lead back here through a trigger and
        // would otherwise file the same node twice.
        target->WaitingNodes.erase(target->WaitingNodes.begin());
        FileIntoRoom(target, node);
    }
    SetMessageDataDirty();
}

// Puts the room first and keeps the order of the others: moving C in A, B, C gives C, A, B. A room
// not yet listed is added. The list is replaced as a whole, so iterators and references into it do
// not survive the call.
void PlayerController::MakeNewMessageTop(const std::shared_ptr<MessageData>& target) {
    auto& rooms = gameData->MessageList;
    std::vector<std::shared_ptr<MessageData>> reordered;
    reordered.reserve(rooms.size() + 1);
    reordered.push_back(target);
    for (const auto& room : rooms) {
        if (room != target) reordered.push_back(room);
    }
    rooms = std::move(reordered);
}

void PlayerController::OnWaitingComplete(InkManager&, const WaitingCompleteEventArgs& args) {
    HandleNewMessage(args.Message());
}

void PlayerController::OnGlobalVariableChange(InkManager&, const GlobalVarChangedEventArgs& args) {
    InvokeTrigger(args.Type(), args.TriggerID());
}

// Every row with the reported variable name is earned, as several may share it. The record lives
// in the preferences, not in GameData, so it holds across saved games.
void PlayerController::OnAchievementComplete(InkManager&, const AchievementEventArgs& args) {
    const TableController* tables = TableController::Instance();
    engine::Prefs* prefs = Preferences();
    if (!tables || !prefs) return;
    for (const auto& [id, row] : tables->_AchevementTable) {
        if (row.InkVarName != args.AchievementName()) continue;
        // Asked before the preference is written below; the other way round no notification would
        // ever appear.
        if (!GetAchievement(id)) {
            gameData->Notifications.push_back(std::make_shared<NotificationData>(
                NotificationType::Achievement, id, 0, std::vector<std::int32_t>{}, 0));
        }
        prefs->SetInt(AchievementKey(id), 1);
    }
}

bool PlayerController::GetAchievement(std::int32_t id) const {
    const engine::Prefs* prefs = Preferences();
    return prefs && prefs->GetInt(AchievementKey(id), 0) == 1;
}

// Ends the week and starts the next. StroyDay goes up before the specials and the story, since
// both are chosen by it: from week 2, special PRIFIX + 3 fires and week 3's story loads. The
// specials run before the story starts, and the autosave waits for the save point.
void PlayerController::NextStoryDay() {
    // Lines still waiting behind a choice the player left unanswered belong to the ending week:
    // they are filed now, in the ending week's story (the unanswered choice is dropped below anyway).
    for (const auto& room : std::vector(gameData->MessageList)) {
        if (!room->WaitingNodes.empty()) FileWaitingNodes(*room, true);
    }
    InkManager* ink = InkManager::Instance();
    if (ink) gameData->StorySaveData = ink->SaveStory();
    gameData->NextDay = false;
    gameData->isDatingApp = false;
    gameData->StroyDay += 1;
    // The old choices belong to a story about to be replaced, so they go before the new one loads.
    ClearPreviousOption();
    ClearPlayerPostData();
    InvokeSpecial(ToInt(SpecialTrigger::PRIFIX) + gameData->StroyDay);
    InitNewMessage();
    isAutoSave = true;
    if (ink) gameData->StorySaveData = ink->SaveStory();
    engine::Analytics::Log("Week", {{"Select", std::to_string(gameData->StroyDay)}});
}

// Only the choices are emptied. The node stays current, which lets FileFirstNode still find the
// room by its ChatRoomID.
void PlayerController::ClearPreviousOption() {
    for (const auto& room : gameData->MessageList) {
        if (room->CurrentNode && room->CurrentNode->NodeStatus == NodeStatus::WatiForChoice) {
            room->CurrentNode->FollowingChoices.clear();
        }
    }
}

// To-do list and dating-app names exclude each other: filling one clears the other, so
// InitNewMessage gets variables from a single source.
void PlayerController::AddNextWeekTodoList(const std::vector<std::int32_t>& list) {
    gameData->DatingAppInkList.clear();
    gameData->TodoList = list;
    for (std::int32_t id : list) InvokeTrigger(TriggerType::TODOLIST, id);
    // Checked after the triggers, since a to-do rule can itself reach a day-end special that sets
    // NextDay.
    if (gameData->NextDay) NextStoryDay();
}

// Fires no triggers of its own; the names act only as story variables once the next week starts.
void PlayerController::NextWeekFromDatingApp(const std::vector<std::string>& triggerList) {
    gameData->TodoList.clear();
    gameData->DatingAppInkList = triggerList;
    if (gameData->NextDay) NextStoryDay();
}

// This and the next two checks give false for an empty list.
bool PlayerController::IsNewsfeedUnread() const {
    return std::any_of(gameData->PostList.begin(), gameData->PostList.end(), [](const auto& p) { return !p->IsRead; });
}

bool PlayerController::IsNotificationUnread() const {
    return std::any_of(gameData->Notifications.begin(), gameData->Notifications.end(),
                       [](const auto& n) { return !n->IsRead; });
}

bool PlayerController::IsMessageUnread() const {
    return std::any_of(gameData->MessageList.begin(), gameData->MessageList.end(),
                       [](const auto& room) { return room->IsMessageUnread(); });
}

void PlayerController::SetAllNotificationRead() {
    for (const auto& n : gameData->Notifications) n->IsRead = true;
}

}  // namespace game
