#include "game/story/StoryEnums.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, NodeType>, 8> kTypeWords{{
    {"Text", NodeType::Text},
    {"OptionHidden", NodeType::OptionHidden},
    {"Image", NodeType::Image},
    {"Audio", NodeType::Audio},
    {"Video", NodeType::Video},
    {"Empty", NodeType::Empty},
    {"Sticker", NodeType::Sticker},
    {"Leave", NodeType::Leave},
}};

}  // namespace

NodeType NodeTypeFromWord(std::string_view word) {
    for (const auto& [w, type] : kTypeWords) {
        if (w == word) return type;
    }
    return NodeType::None;
}

std::string_view NodeTypeName(NodeType type) {
    switch (type) {
        case NodeType::Like: return "Like";
        case NodeType::Period: return "Period";
        case NodeType::None: return "None";
        default: break;
    }
    for (const auto& [w, t] : kTypeWords) {
        if (t == type) return w;
    }
    return "None";
}

std::string_view SideFlowName(SideFlow kind) {
    switch (kind) {
        case SideFlow::WeekStart: return "WeekStart";
        case SideFlow::Post: return "Post";
        case SideFlow::NotPost: return "NotPost";
        case SideFlow::Like: return "Like";
        case SideFlow::Vote: return "Vote";
        case SideFlow::None: break;
    }
    return "None";
}

}  // namespace game
