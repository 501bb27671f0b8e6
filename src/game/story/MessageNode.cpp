#include "game/story/MessageNode.h"

namespace game {

MessageNodePtr MessageNode::Dummy() {
    auto node = std::make_shared<MessageNode>();
    node->FlowName = "";
    node->Text = "";
    node->FileName = "";
    node->IndexOfChoice = -1;
    return node;
}

}  // namespace game
