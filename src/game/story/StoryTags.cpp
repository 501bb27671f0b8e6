/*
 * Turns the tags of story lines, choices and story files into typed values. CheckLineTags reports
 * a tag list or node id that is too short, while ParseTags checks nothing: it reads a missing tag
 * as empty text and a bad number as 0, so a caller who wants errors has to run the check first.
 * ParseSideFlowTag handles the file-level forms and reports its own problems. Both parsers rest on
 * the same small text helpers, which hold no state between calls.
 */
#include "game/story/StoryTags.h"

#include "base/Trim.h"

#include <charconv>
#include <fmt/format.h>

namespace game {

namespace {


char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The view points into the vector's string, so it must not outlive `tags`.
std::string_view TagAt(const std::vector<std::string>& tags, std::size_t i) {
    return i < tags.size() ? std::string_view(tags[i]) : std::string_view();
}

}  // namespace

std::string_view StripHashes(std::string_view text) {
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is always a piece, so "a," gives "a" and "", and
            // an empty text gives one empty piece.
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::int32_t> ReadInt32(std::string_view text) {
    text = base::Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus but no plus, so the plus is removed by hand; without this
        // test "+-5" would then read as -5.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "12a" stops after 12 and gives nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int32_t TagNumber(std::string_view text) { return ReadInt32(text).value_or(0); }

std::string CheckLineTags(const std::vector<std::string>& tags) {
    if (tags.size() < kLineTagCount) return fmt::format("has {} tags, needs {}", tags.size(), kLineTagCount);
    const std::string_view nodeId = StripHashes(tags[1]);
    // Five characters are needed because ParseTags takes the first five as a number of their own.
    if (nodeId.size() < 5) return fmt::format("node id (tag 1) \"{}\" is shorter than five characters", tags[1]);
    return {};
}

MessageNodePtr ParseTags(const std::vector<std::string>& tags) {
    const NodeType type = NodeTypeFromWord(TagAt(tags, 0));
    const std::string_view nodeId = StripHashes(TagAt(tags, 1));
    const std::int32_t nid = TagNumber(nodeId);
    // For node id "1000203" nid is 1000203 and mid is 10002; an id shorter than five characters
    // gives the same number for both.
    const std::int32_t mid = TagNumber(nodeId.substr(0, 5));
    const std::int32_t tid = TagNumber(StripHashes(TagAt(tags, 2)));
    const std::int32_t userid = TagNumber(StripHashes(TagAt(tags, 3)));
    std::string filename(StripHashes(TagAt(tags, 4)));
    std::vector<std::int32_t> atlist;
    const std::string_view mentions = TagAt(tags, 6);
    if (StripHashes(mentions) != "None") {
        for (const std::string& piece : SplitAt(mentions, ',')) {
            if (auto id = ReadInt32(piece)) atlist.push_back(*id);
        }
    }
    const std::int32_t chatroomid = TagNumber(StripHashes(TagAt(tags, 7)));
    return std::make_shared<MessageNode>(type, mid, nid, tid, userid, std::move(filename), std::move(atlist),
                                         chatroomid, -1);
}

std::optional<SideFlowTag> ParseSideFlowTag(std::string_view tag, std::string* problem) {
    static constexpr std::pair<std::string_view, SideFlow> kKinds[] = {
        {"WeekStart", SideFlow::WeekStart}, {"Like", SideFlow::Like}, {"Vote", SideFlow::Vote}, {"Post", SideFlow::Post}};
    SideFlowTag result;
    for (const auto& [word, kind] : kKinds) {
        if (StartsWithIgnoreCase(tag, word)) {
            result.kind = kind;
            break;
        }
    }
    // `problem` stays untouched here, which lets a caller tell a tag of another form from a broken
    // one.
    if (result.kind == SideFlow::None) return std::nullopt;
    const std::vector<std::string> words = SplitAt(StripHashes(tag), ' ');
    auto fail = [&](std::string why) -> std::optional<SideFlowTag> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // Splitting keeps empty pieces, so two spaces before the path also end here.
    if (words.size() < 2 || words[1].empty()) return fail("names no path");
    result.path = words[1];
    if (result.kind != SideFlow::WeekStart) {
        // Like, Vote and Post are all four letters long, so the id starts at offset 4: "Like12
        // path" gives 12, and "Like path" leaves an empty text that fails below.
        const std::string_view idText = words[0].size() > 4 ? std::string_view(words[0]).substr(4) : std::string_view();
        const auto id = ReadInt32(idText);
        if (!id) return fail(fmt::format("has an id \"{}\" that is not an integer", idText));
        result.id = *id;
    }
    return result;
}

}  // namespace game
