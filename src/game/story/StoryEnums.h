#pragma once
// The enumerations of the story tag protocol: what a message node shows (NodeType), where it
// leaves its flow (NodeStatus), and the game events a story file can hang a path on (SideFlow).
#include <cstdint>
#include <string_view>

namespace game {

// Line tag 0. No member has the value 3.
enum class NodeType : std::int32_t {
    None = 0,          // nothing to show (an unknown type word, the empty node)
    Text = 1,          // a text bubble
    OptionHidden = 2,  // a choice whose picking is not echoed into the history
    Image = 4,         // a picture bubble (FileName)
    Audio = 5,
    Video = 6,
    Like = 7,          // a like the player sends in a chat room; never from tags
    Period = 8,        // a separator before a new batch of story messages; never from tags
    Empty = 9,         // moves the story on but never enters a history
    Sticker = 10,      // drawn like an image
    Leave = 11,        // the speaker left the chat room
};

enum class NodeStatus : std::int32_t {
    None = 0,           // the flow had nothing more to give; chat rooms skip such nodes
    Normal = 1,         // the flow can go on after this node; every choice node is Normal
    WatiForChoice = 2,  // the line ends at a choice point (FollowingChoices)
    WaitForFlow = 3,    // the line waits for the boolean variables of its tag 5
    Stuck = 99,         // nothing assigns it
};

enum class SideFlow : std::int32_t {
    None = 0,
    WeekStart = 1,  // runs at once when the week starts
    Post = 2,       // a post with that id is inserted into the newsfeed
    NotPost = 3,    // no file-level tag declares it
    Like = 4,       // the player likes the post with that id
    Vote = 5,       // the player votes the poll option with that id
};

// The type word of line tag 0, compared exactly; any other word is None.
NodeType NodeTypeFromWord(std::string_view word);
std::string_view NodeTypeName(NodeType type);
std::string_view SideFlowName(SideFlow kind);

}  // namespace game
