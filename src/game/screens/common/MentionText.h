#pragma once
// Texts with accounts named in them (a chat line's mentions, a post's tags): a localized text
// whose numbered placeholders are filled with the display names, each coloured like a link.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableController;

// The colour of a mentioned account's name, and of the links in texts.
inline constexpr std::string_view kMentionColor = "#0c85a8";

// "<color=#0c85a8>" + the account's display name + "</color>".
std::string MentionName(const TableController& tables, std::int32_t accountId);
// The localized text `textId`; when `mentions` is not empty it is a composite format whose
// arguments {0}, {1}, ... are the mentioned names in order.
std::string MentionText(const TableController& tables, std::int32_t textId, const std::vector<std::int32_t>& mentions);

}  // namespace game
