#pragma once
// One chat room: its history and the story node it stands at. A room moves its own flow on as far
// as the story goes without the player, hands lines of other rooms to the player controller, and
// takes the player's choices back into the story.
#include "game/story/History.h"
#include "game/story/MessageNode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MessageData {
public:
    std::int32_t ChatRoomID = 0;
    // The last line shown or the choice last picked: its FlowName is the flow the room continues,
    // its FollowingChoices the options offered. Every room gets one in MessageStart.
    MessageNodePtr CurrentNode;
    std::vector<History> HistoryMessage;  // oldest first
    // Lines of other flows that arrived while the room waited on the player's choice, oldest
    // first; filed once the choice is made (RoomHost::HandleNewMessage).
    std::vector<MessageNodePtr> WaitingNodes;
    std::string UnknownFields;            // fields of a later version, in their wire bytes (see GameData)

    // Opens the room with its first node.
    void MessageStart(const MessageNodePtr& storyNode);
    // Moves the room's flow on until a line waits for a choice or a condition, or the flow ends.
    void NextMessage();
    // The player picks `data`, one of the choices GetOptions offered.
    void SelectOption(MessageNodePtr data);  // by value: it may be an element of CurrentNode's own choices

    // A new entry is unread, unless it is the player's own: those are read from the start.
    void AddToHistory(NodeType Frame, std::int32_t Account, std::int32_t MessageContent,
                      const std::optional<std::string>& ImageName, const std::vector<std::int32_t>& Tags);
    void AddToHistory(History h);
    // A Period separator before a node arrives in an existing room.
    void AddPeriod(const MessageNode& storyNode);

    // The choices to offer: none when a choice belongs to another room.
    const std::vector<MessageNodePtr>& GetOptions() const;
    // Unread entries of other accounts (the player's own never count, even in an older save
    // that stored them unread); a room waiting on an answer counts 1 when nothing else is unread.
    std::int32_t GetUnreadCount() const;
    bool IsMessageUnread() const;
    void SetRead();
    // The entry at `index` has been shown in the open conversation: it, and every entry before
    // it, is read. False when nothing changed (an index past the end marks the whole history).
    bool SetShown(std::size_t index);
    // Where a reader picks the room up: the index of its first unread entry of another account,
    // or the history's size when every entry is read.
    std::size_t FirstUnreadIndex() const;
    const History* GetLastHistory() const;
    // The entry the chat list previews: the last one, but when that is someone leaving, the last
    // line before it (past the notices and the separators). Null when there is none.
    const History* GetLastLine() const;
    // The room's current node waits for a choice and offers at least one.
    bool WaitsForChoice() const;
};

}  // namespace game
