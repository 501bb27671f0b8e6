#pragma once
// The texts the chat screens show for a story line: a localized text with the display names of
// its mentioned accounts filled into the numbered placeholders, each name coloured like a link.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// "<color=#0c85a8>" + name + "</color>"
std::string MentionName(std::int32_t accountId);
// The text `textId` in the player's language with `mentions` filled in, in order.
std::string MentionText(std::int32_t textId, const std::vector<std::int32_t>& mentions);

}  // namespace game
