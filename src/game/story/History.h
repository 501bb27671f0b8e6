#pragma once
// One entry of a chat room's history: what was shown, by whom, and whether the player has seen it.
#include "game/base/GameIds.h"
#include "game/story/StoryEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct History {
    std::int32_t AccountID = 0;       // the account that sent it
    std::int32_t MessageContent = 0;  // localized text id (the node's TID)
    bool Read = false;
    NodeType Frame = NodeType::None;  // how it is drawn
    std::optional<std::string> ImageName;  // the node's FileName
    std::vector<std::int32_t> Tags;        // mentioned accounts (the node's AtList)

    // As restored from a save.
    History() = default;
    History(NodeType frame, std::int32_t account, std::int32_t messageContent, std::optional<std::string> imageName,
            std::vector<std::int32_t> tags)
        : AccountID(account), MessageContent(messageContent), Frame(frame), ImageName(std::move(imageName)),
          Tags(std::move(tags)) {}

    bool isPlayer() const { return AccountID == ids::PlayerAccountID; }
};

}  // namespace game
