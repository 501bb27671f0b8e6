/*
 * Runs developer commands on the live story and progress. Each button handler reads its input
 * field, acts on the InkManager, the player's data or the clipboard, and most report through Say.
 * Story jumps and week changes both yield message nodes, which NewMessageProcess feeds into the
 * player's chat rooms. Handlers return silently when a controller they need does not exist yet.
 */
#include "game/screens/system/UIDebugPopup.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/GameRestart.h"
#include "game/core/PlayerController.h"
#include "game/widgets/ScreenParts.h"
#include "game/save/SaveSystem.h"
#include "game/story/InkManager.h"
#include "game/story/MessageData.h"

#include <charconv>

namespace game {

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Blank input ends here, because substr would throw on a start of npos.
    if (first == std::string::npos) return {};
    // For "  12\n" the first kept index is 2 and the last is 3, so 3 - 2 + 1 = 2 characters
    // remain.
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A week number written in decimal digits alone.
std::optional<std::int32_t> DecimalWeek(const std::string& text) {
    std::int32_t d = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    // from_chars accepts a leading minus and stops quietly at the first other character, so both
    // are checked here. "12a" fails because the end is not reached, "99999999999" because it
    // overflows 32 bits, while "007" passes as 7.
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return d;
}

}  // namespace

void UIDebugPopup::Bind(const ScreenParts& parts) {
    using engine::ui::Button;
    using engine::ui::InputField;
    Knot = &parts.Get<InputField>("Panel/Knot/Input");
    Flow = &parts.Get<InputField>("Panel/Flow/Input");
    Variable = &parts.Get<InputField>("Panel/Variable/Input");
    Day = &parts.Get<InputField>("Panel/Day/Input");
    Record = &parts.Get<InputField>("Panel/Record/Input");
    statusLabel_ = &parts.Get<engine::ui::Label>("Panel/Status");
    parts.Get<Button>("Panel/Knot/Go").onClick.AddListener([this] { OnClickSkipStory(); });
    parts.Get<Button>("Panel/Variable/Go").onClick.AddListener([this] { OnClickCheckVar(); });
    parts.Get<Button>("Panel/Day/Go").onClick.AddListener([this] { OnClickChangeWeek(); });
    parts.Get<Button>("Panel/Record/Copy").onClick.AddListener([this] { OutputRecord(); });
    parts.Get<Button>("Panel/Record/Paste").onClick.AddListener([this] { PasteRecord(); });
    parts.Get<Button>("Panel/Record/Load").onClick.AddListener([this] { InputRecord(); });
    parts.Get<Button>("Panel/Close").onClick.AddListener([this] { Close(); });
}

void UIDebugPopup::Say(std::string message) {
    engine::Log::Info("Debug console: " + message);
    // The message is moved away here, so the log line has to come first and the label reads
    // status_.
    status_ = std::move(message);
    if (statusLabel_) statusLabel_->SetText(status_);
}

void UIDebugPopup::OnClickSkipStory() {
    InkManager* ink = InkManager::Instance();
    if (!ink) return;
    // The default name is written into the field itself, so the read below picks it up and the
    // developer sees which flow was used.
    if (Trimmed(Flow->text()).empty()) Flow->SetText(InkManager::DefaultFlowName);
    const std::string knot = Trimmed(Knot->text()), flow = Trimmed(Flow->text());
    NewMessageProcess(ink->DebugStoryJumpTo(knot, flow));
    Say("Jumped to " + knot + " in " + flow);
}

void UIDebugPopup::OnClickCheckVar() {
    InkManager* ink = InkManager::Instance();
    if (!ink) return;
    const std::string name = Trimmed(Variable->text());
    ink->DebugCheckVariableState(name);
    const auto value = ink->GetStoryVariable(name);
    Say(value ? name + " = " + value->ToString() : "No story variable " + name);
}

void UIDebugPopup::OnClickChangeWeek() {
    PlayerController* player = PlayerController::Instance();
    InkManager* ink = InkManager::Instance();
    engine::Engine* engine = engine::Engine::Current();
    if (!player || !player->gameData || !ink || !engine) return;
    const std::string text = Trimmed(Day->text());
    const std::optional<std::int32_t> week = DecimalWeek(text);
    if (!week) {
        Say("\"" + text + "\" is not a week number; nothing changed");
        return;
    }
    const std::string path = PlayerController::StoryPath(*week);
    // The story text is loaded before anything is modified, so a week without one leaves both the
    // progress and the running story as they were.
    const std::optional<std::string> story = engine->resources().LoadText(path, {".json"});
    if (!story) {
        Say("Week " + std::to_string(*week) + " has no story (" + path + "); nothing changed");
        return;
    }
    // From here on the progress changes. The new story must be set up and processed before
    // StartFromHead, whose nodes then go to the chat rooms.
    player->gameData->StroyDay = *week;
    ink->InitNewStory(*story, std::nullopt, path);
    ink->ProcessLoadedStory();
    NewMessageProcess(ink->StartFromHead());
    Say("Week " + std::to_string(*week) + " started");
}

// Delivers nodes to the chats in the order given. A node goes to every room whose current node has
// the same ChatRoomID, and if there is none a new room is started with it.
void UIDebugPopup::NewMessageProcess(const std::vector<MessageNodePtr>& nodes) {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    auto& rooms = player->gameData->MessageList;
    for (const MessageNodePtr& n : nodes) {
        // The end of a flow comes as a node of no room: it opens no chat.
        if (!n || n->ChatRoomID == 0) continue;
        std::shared_ptr<MessageData> target;
        // Rooms may be added while a node moves a room on: walk by index over the rooms there were.
        const std::size_t count = rooms.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy of the pointer, not a reference into the list: a room added while this one
            // moves on may reallocate the list.
            const std::shared_ptr<MessageData> room = rooms[i];
            if (!room || !room->CurrentNode || room->CurrentNode->ChatRoomID != n->ChatRoomID) continue;
            player->InvokeTrigger(TriggerType::MESSAGENODE, n->NodeID);
            room->AddToHistory(n->NodeType, n->UserID, n->TID, n->FileName, n->AtList);
            // The node becomes current before NextMessage is called, and only a node of status
            // Normal moves the room on at once.
            room->CurrentNode = n;
            if (n->NodeStatus == NodeStatus::Normal) room->NextMessage();
            // If several rooms match, the last one is the one raised to the top.
            target = room;
        }
        if (!target) {
            target = std::make_shared<MessageData>();
            target->MessageStart(n);
            rooms.push_back(target);
        }
        // Done once per node, so the room of the last node is raised last.
        player->MakeNewMessageTop(target);
    }
}

void UIDebugPopup::OutputRecord() {
    const PlayerController* player = PlayerController::Instance();
    engine::Engine* engine = engine::Engine::Current();
    if (!player || !player->gameData || !engine) return;
    // This is the form InputRecord decodes, so a copied record can be pasted back and loaded.
    engine->platform().SetClipboard(SaveSystem::SerializeSaveData(*player->gameData));
    Say("The progress is on the clipboard");
}

void UIDebugPopup::PasteRecord() {
    // Only fills the field; nothing is loaded until the Load button is pressed.
    if (engine::Engine* engine = engine::Engine::Current()) Record->SetText(engine->platform().GetClipboard());
}

void UIDebugPopup::InputRecord() {
    // Trimmed because copied text often carries a trailing line break. Decoding comes before
    // closing, so a refused record leaves the console open with its message.
    std::optional<GameData> progress = SaveSystem::DeserializeSaveData(Trimmed(Record->text()));
    if (!progress) {
        Say("The record is not a progress; nothing changed");
        return;
    }
    Close();
    // The decoded progress is a local value, so it does not depend on the console closed just
    // before.
    GameRestart::Load(*progress);
}

}  // namespace game
