#pragma once
// One story line (a chat message, a picture, a notice) or one choice the player can pick, as the
// story manager hands it to the chat rooms. Everything shown is named by the line's eight tags;
// Text keeps the story's own words, which no screen shows.
//
// Nodes are shared: a chat room's CurrentNode, a line waiting for its story variables and the
// event that releases it are the same object, so a status change is seen by all of them.
#include "game/story/StoryEnums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct MessageNode;
using MessageNodePtr = std::shared_ptr<MessageNode>;

struct MessageNode {
    std::optional<std::string> FlowName;  // the flow it came from; "DEFAULT_FLOW" for the main flow
    std::int32_t ChatRoomID = 0;          // tag 7
    std::int32_t MessageID = 0;           // the first five characters of tag 1
    std::int32_t UserID = 0;              // tag 3: the speaker's account
    std::int32_t NodeID = 0;              // tag 1
    game::NodeType NodeType = game::NodeType::None;        // tag 0
    game::NodeStatus NodeStatus = game::NodeStatus::None;  // where it leaves its flow
    std::int32_t TID = 0;                 // tag 2: the localized text shown
    std::optional<std::string> Text;      // the story's own words (trimmed)
    std::optional<std::string> FileName;  // tag 4: picture of image and sticker nodes
    std::vector<std::int32_t> AtList;     // tag 6: mentioned accounts, in placeholder order
    // The choices offered where a line ends at a choice point, in the story's order. Empty when
    // none (the saved form does not tell empty from absent).
    std::vector<MessageNodePtr> FollowingChoices;
    std::int32_t IndexOfChoice = -1;      // a choice's position among those offered; -1 for lines

    // As restored from a save: nothing set.
    MessageNode() = default;
    MessageNode(game::NodeType type, std::int32_t mid, std::int32_t nid, std::int32_t tid, std::int32_t userid,
                std::optional<std::string> filename, std::vector<std::int32_t> atlist, std::int32_t chatroomid,
                std::int32_t indexofchoice)
        : ChatRoomID(chatroomid), MessageID(mid), UserID(userid), NodeID(nid), NodeType(type), TID(tid),
          FileName(std::move(filename)), AtList(std::move(atlist)), IndexOfChoice(indexofchoice) {}

    // The empty node: what a flow gives when it has nothing more to say.
    static MessageNodePtr Dummy();
};

}  // namespace game
