#include "game/story/MessageData.h"

#include "engine/analytics/Analytics.h"
#include "game/story/InkManager.h"
#include "game/story/RoomHost.h"

#include <utility>

namespace game {

namespace {

void FireNodeTrigger(std::int32_t nodeID) {
    if (RoomHost* host = RoomHost::Current()) host->InvokeNodeTrigger(nodeID);
}

void MarkChatDataChanged() {
    if (RoomHost* host = RoomHost::Current()) host->SetMessageDataDirty();
}

std::vector<MessageNodePtr> Continue(const MessageNode& from) {
    auto* ink = InkManager::Instance();
    if (!ink) return {};
    return ink->ContinueFlow(from.FlowName.value_or(""));
}

}  // namespace

void MessageData::AddToHistory(NodeType Frame, std::int32_t Account, std::int32_t MessageContent,
                               const std::optional<std::string>& ImageName, const std::vector<std::int32_t>& Tags) {
    if (Frame == NodeType::Empty) return;
    History& made = HistoryMessage.emplace_back(Frame, Account, MessageContent, ImageName, Tags);
    made.Read = made.isPlayer();
}

void MessageData::AddToHistory(History h) {
    if (h.Frame == NodeType::Empty) return;
    if (h.isPlayer()) h.Read = true;
    HistoryMessage.push_back(std::move(h));
}

void MessageData::AddPeriod(const MessageNode& storyNode) {
    HistoryMessage.emplace_back(NodeType::Period, storyNode.UserID, storyNode.TID, storyNode.FileName,
                                storyNode.AtList);
}

void MessageData::MessageStart(const MessageNodePtr& storyNode) {
    ChatRoomID = storyNode->ChatRoomID;
    FireNodeTrigger(storyNode->NodeID);
    AddToHistory(storyNode->NodeType, storyNode->UserID, storyNode->TID, storyNode->FileName, storyNode->AtList);
    CurrentNode = storyNode;
    if (storyNode->NodeStatus == NodeStatus::Normal) NextMessage();
    else MarkChatDataChanged();
    if (storyNode->TID > 0) {
        if (RoomHost* host = RoomHost::Current()) host->AddMessageNotification(ChatRoomID, storyNode->TID, storyNode->AtList);
    }
}

void MessageData::NextMessage() {
    if (!CurrentNode) return;
    // Each continuation result is handled in order; a line of this room that lets the flow go on
    // continues it at once, before the rest of its result (the divert nodes that came with it).
    struct Pending {
        std::vector<MessageNodePtr> nodes;
        std::size_t next = 0;
    };
    std::vector<Pending> stack;
    stack.push_back({Continue(*CurrentNode), 0});
    while (!stack.empty()) {
        Pending& top = stack.back();
        if (top.next == top.nodes.size()) {
            stack.pop_back();
            MarkChatDataChanged();
            continue;
        }
        MessageNodePtr node = top.nodes[top.next++];
        if (!node || node->NodeStatus == NodeStatus::None) continue;
        if (node->ChatRoomID != ChatRoomID) {
            if (RoomHost* host = RoomHost::Current()) host->HandleNewMessage(node);
            continue;
        }
        CurrentNode = node;
        if (node->NodeType != NodeType::None) {
            FireNodeTrigger(node->NodeID);
            AddToHistory(node->NodeType, node->UserID, node->TID, node->FileName, node->AtList);
        }
        if (node->NodeStatus != NodeStatus::WatiForChoice && node->NodeStatus != NodeStatus::WaitForFlow) {
            stack.push_back({Continue(*CurrentNode), 0});
        }
    }
}

void MessageData::SelectOption(MessageNodePtr data) {
    if (data->NodeType != NodeType::OptionHidden) {
        AddToHistory(data->NodeType, data->UserID, data->TID, data->FileName, data->AtList);
    }
    FireNodeTrigger(data->NodeID);
    if (auto* ink = InkManager::Instance()) {
        ink->SelectChoice(data->IndexOfChoice, CurrentNode ? CurrentNode->FlowName.value_or("") : "");
        CurrentNode = data;
        ink->UpdateCurrentNode(CurrentNode);
    } else {
        CurrentNode = data;
    }
    NextMessage();
    // Lines that waited behind the choice go in now, unless the room's own flow stopped at
    // another choice.
    if (RoomHost* host = RoomHost::Current(); host && !WaitingNodes.empty()) host->FileWaitingNodes(*this);
    engine::Analytics::Log("Message", {{"Select", std::to_string(data->NodeID)}});
}

const std::vector<MessageNodePtr>& MessageData::GetOptions() const {
    static const std::vector<MessageNodePtr> kNone;
    if (!CurrentNode || CurrentNode->FollowingChoices.empty()) return kNone;
    for (const MessageNodePtr& choice : CurrentNode->FollowingChoices) {
        if (choice->ChatRoomID != CurrentNode->ChatRoomID) return kNone;
    }
    return CurrentNode->FollowingChoices;
}

bool MessageData::WaitsForChoice() const {
    return CurrentNode && CurrentNode->NodeStatus == NodeStatus::WatiForChoice && !CurrentNode->FollowingChoices.empty();
}

namespace {

bool Unread(const History& h) { return !h.Read && !h.isPlayer(); }

}  // namespace

std::int32_t MessageData::GetUnreadCount() const {
    std::int32_t unread = 0;
    for (const History& h : HistoryMessage) {
        if (Unread(h)) ++unread;
    }
    if (unread == 0) return WaitsForChoice() ? 1 : 0;
    return unread;
}

bool MessageData::IsMessageUnread() const {
    if (HistoryMessage.empty()) return false;
    for (const History& h : HistoryMessage) {
        if (Unread(h)) return true;
    }
    return WaitsForChoice();
}

void MessageData::SetRead() {
    for (History& h : HistoryMessage) h.Read = true;
}

bool MessageData::SetShown(std::size_t index) {
    const std::size_t end = index < HistoryMessage.size() ? index + 1 : HistoryMessage.size();
    bool changed = false;
    for (std::size_t i = 0; i < end; ++i) {
        changed |= !HistoryMessage[i].Read;
        HistoryMessage[i].Read = true;
    }
    return changed;
}

std::size_t MessageData::FirstUnreadIndex() const {
    for (std::size_t i = 0; i < HistoryMessage.size(); ++i) {
        if (Unread(HistoryMessage[i])) return i;
    }
    return HistoryMessage.size();
}

const History* MessageData::GetLastHistory() const { return HistoryMessage.empty() ? nullptr : &HistoryMessage.back(); }

const History* MessageData::GetLastLine() const {
    if (HistoryMessage.empty() || HistoryMessage.back().Frame != NodeType::Leave) return GetLastHistory();
    // (a leaving arrives from another flow, after its batch's separator)
    for (auto it = HistoryMessage.rbegin(); it != HistoryMessage.rend(); ++it) {
        if (it->Frame != NodeType::Leave && it->Frame != NodeType::Period) return &*it;
    }
    return nullptr;
}

}  // namespace game
