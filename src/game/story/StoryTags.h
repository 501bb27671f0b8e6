#pragma once
// The tag protocol between the story files and the game.
//
// Every line and every choice carries at least eight positional tags:
//   0 type word ("Text", "OptionHidden", "Image", "Audio", "Video", "Empty", "Sticker", "Leave";
//     exact case, anything else is None)     4 picture file name, or a placeholder
//   1 node id (at least five characters)     5 wait condition: "None" or bool variable names joined
//   2 text id                                   by "," (read by the story manager, not here)
//   3 speaker account id                      6 mentions: "None" or account ids joined by ","
//                                             7 chat room id
// Tags 1, 2, 3, 4 and 7 lose their leading "#" characters; numbers that do not read as 32-bit
// decimal integers are 0 (tag 6 skips such pieces).
//
// File-level tags of a story: "WeekStart path", "Like<id> path", "Vote<id> path", "Post<id> path"
// (the kind word matched at the start without regard to case, in that order), and
// "<DivertVariable> path path ..." (read when the divert variable changes).
#include "game/story/MessageNode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::size_t kLineTagCount = 8;
inline constexpr std::size_t kWaitTag = 5;

// What is wrong with a line's tag list ("has 5 tags, needs 8", ...); empty when it is usable.
std::string CheckLineTags(const std::vector<std::string>& tags);

// A new node from a line's or a choice's tags: full-constructor fields only, IndexOfChoice -1,
// NodeStatus None, no FlowName, Text or FollowingChoices. Missing tags read as empty texts.
MessageNodePtr ParseTags(const std::vector<std::string>& tags);

// A decimal 32-bit signed integer with white space around and a leading sign allowed; nothing
// otherwise (out of range included).
std::optional<std::int32_t> ReadInt32(std::string_view text);
// ReadInt32, or 0.
std::int32_t TagNumber(std::string_view text);
// Without its leading "#" characters.
std::string_view StripHashes(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Pieces between single separators; empty pieces kept.
std::vector<std::string> SplitAt(std::string_view text, char separator);

// One file-level tag of the forms WeekStart, Like, Vote and Post.
struct SideFlowTag {
    SideFlow kind = SideFlow::None;
    std::int32_t id = 0;  // 0 for WeekStart
    std::string path;
};

// The tag as a side-flow declaration. Nothing when it is of none of the four forms; when it is of
// one but unusable (no path, an id that is not an integer), nothing and `problem` says why.
std::optional<SideFlowTag> ParseSideFlowTag(std::string_view tag, std::string* problem = nullptr);

}  // namespace game
