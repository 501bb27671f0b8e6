#pragma once
// Texts of the social screens: the reaction words the analytics events carry, the cut of a folded
// post text, and post dates. (Tagged accounts are filled in by common/MentionText.)
#include "game/base/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

namespace social {

// Text 10022: the read-more line of a folded post.
inline constexpr std::int32_t kReadMoreTextId = 10022;

// Where a reaction comes from: the like button names unknown pictures "like", an emoji choice
// names them with the empty text.
enum class ReactionSource { LikeButton, EmojiChoice };
// "Default" like, "EM10" happy, "EM20" angry, "EM18" sad.
std::string ReactionWord(std::string_view emojiFileName, ReactionSource source);

// The markup up to (not including) its visible character `visibleIndex` (a sprite counts as one,
// tags count as none), with the tags that are not visible kept.
std::string MarkupBeforeCharacter(std::string_view markup, int visibleIndex);
// A folded text: the first part up to `visibleIndex`, a line break and the read-more link text.
std::string FoldedText(std::string_view markup, int visibleIndex, const std::string& readMore);

// A post's date as a short date in the player's language: "8/8/2021" (English) or
// "2021/8/8" (Traditional Chinese).
std::string ShortDate(const DateTime& time, std::int32_t language);

}  // namespace social
}  // namespace game
