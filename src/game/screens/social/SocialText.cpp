/*
 * Builds short texts for the social screens: reaction words, folded post texts and dates. The
 * folding walks the markup byte by byte while counting what the reader sees, so the cut falls
 * between visible characters and not inside a tag or a UTF-8 sequence. FoldedText relies on that
 * cut and adds the coloured read-more line.
 */
#include "game/screens/social/SocialText.h"

#include "engine/ui/RichText.h"
#include "game/base/LanguageCode.h"
#include "game/screens/common/MentionText.h"

#include <fmt/format.h>

namespace game::social {

std::string ReactionWord(std::string_view name, ReactionSource source) {
    if (name == "Default") return "like";
    if (name == "EM10") return "happy";
    if (name == "EM20") return "angry";
    if (name == "EM18") return "sad";
    return source == ReactionSource::LikeButton ? "like" : "";
}

namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Cutting "Hi <b>you</b>" at 3 gives "Hi <b>": the tag is passed without counting, and the walk
// stops at the "y". An index past the end keeps the whole text, apart from trailing line breaks.
std::string MarkupBeforeCharacter(std::string_view s, int visibleIndex) {
    int seen = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            const std::size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The label's own parser decides what is a tag: a tag shows nothing, a sprite one
                // character; anything else is text.
                const engine::ui::RichText tag = engine::ui::ParseRichText(s.substr(i, close - i + 1));
                const bool invisible = tag.chars.empty();
                const bool sprite = tag.chars.size() == 1 && tag.chars[0].sprite >= 0;
                if (invisible || sprite) {
                    // The cut falls before a sprite that is itself the character at the index.
                    if (sprite && seen == visibleIndex) break;
                    if (sprite) ++seen;
                    i = close + 1;
                    continue;
                }
            }
        }
        if (seen == visibleIndex) break;
        // The limit keeps a sequence broken off at the end of the text from moving the index past
        // it.
        i += std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        ++seen;
    }
    std::string out(s.substr(0, i));
    // a cut right after a line break keeps no empty line
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string FoldedText(std::string_view markup, int visibleIndex, const std::string& readMore) {
    // The cut text has lost its trailing line breaks, so the one added here leaves no blank line
    // above the dots.
    return MarkupBeforeCharacter(markup, visibleIndex) + "\n...<color=" + std::string(kMentionColor) + ">" + readMore + "</color>";
}

std::string ShortDate(const DateTime& time, std::int32_t language) {
    if (language == LanguageCode::ChineseTraditional) return fmt::format("{}/{}/{}", time.Year(), time.Month(), time.Day());
    return fmt::format("{}/{}/{}", time.Month(), time.Day(), time.Year());
}

}  // namespace game::social
