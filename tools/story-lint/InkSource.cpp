/*
 * Scans a week's ink source line by line and fills one StorySource with what the rules check:
 * variables, knots, diverts, thread_done calls and the tagged lines, with the room, wait and
 * thread state the scan had there. ReadInkSource makes one Reader per story, and Reader::Read
 * calls itself at an INCLUDE, so included files end up in the same StorySource. A line loses its
 * comments first and is then sorted by its opening characters, so the order of those tests
 * matters.
 */
#include "InkSource.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace lint {

namespace fs = std::filesystem;

namespace {

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Identifier(std::string_view s, std::size_t from = 0) {
    std::size_t e = from;
    while (e < s.size() && IsIdentChar(s[e])) ++e;
    return std::string(s.substr(from, e - from));
}

// Drops a "//" comment (not one in an address such as "https://").
std::string WithoutLineComment(const std::string& line) {
    for (std::size_t at = line.find("//"); at != std::string::npos; at = line.find("//", at + 2)) {
        if (at > 0 && line[at - 1] == ':') continue;
        return line.substr(0, at);
    }
    return line;
}

// The position of the first unescaped "#" from `from`, or npos.
std::size_t FirstTag(const std::string& line, std::size_t from) {
    // A backslash takes the next character with it, so "\#1" in a line is text and starts no tag.
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
            continue;
        }
        if (line[i] == '#') return i;
    }
    return std::string::npos;
}

// The text part of a line: without a trailing divert and glue.
std::string LineText(std::string text) {
    // The divert goes first because glue can stand before it: "Hello <> -> Hall" becomes "Hello
    // <>" and then "Hello".
    if (const std::size_t arrow = text.find("->"); arrow != std::string::npos) text.resize(arrow);
    text = Trim(text);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "<>") == 0) text = Trim(text.substr(0, text.size() - 2));
    while (text.size() >= 2 && text.compare(0, 2, "<>") == 0) text = Trim(text.substr(2));
    return text;
}

// Skips a "(label)" and "{condition}" groups at `pos` (after white space).
std::size_t SkipLabelsAndConditions(const std::string& line, std::size_t pos) {
    // Takes any number of groups in any order: for "(ask) {Flag} Who?" the result is the position
    // of "W". A group that is not closed on the line is left in place and counts as text.
    for (;;) {
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
        if (pos >= line.size() || (line[pos] != '(' && line[pos] != '{')) return pos;
        const char close = line[pos] == '(' ? ')' : '}';
        const std::size_t end = line.find(close, pos);
        if (end == std::string::npos) return pos;
        pos = end + 1;
    }
}

class Reader {
public:
    explicit Reader(StorySource& story) : story_(story) {}

    void Read(const fs::path& file, bool top) {
        std::error_code ec;
        const fs::path key = fs::weakly_canonical(file, ec);
        // Files are known by their resolved path and marked before they are opened. That ends
        // include loops, reads a file named twice only once, and gives one problem entry for a
        // file that cannot be read.
        if (!seen_.insert(key.string()).second) return;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            story_.problems.push_back("cannot read " + file.string());
            return;
        }
        std::string raw;
        int number = 0;
        bool inBlockComment = false;
        bool contentSeen = !top;
        std::string knot;
        int depth = 0;                      // the depth of the innermost choice the content is under
        std::optional<std::string> lastRoom;
        int lastRoomLine = 0;
        // By choice depth: the room and its line as they stood before the first choice of the
        // current set. Sibling choices read the same entry, so a room changed under the first
        // choice does not count as the room before the second.
        std::map<int, std::pair<std::optional<std::string>, int>> setRoom;
        bool waitSeen = false;
        int doneDepth = -1;  // the depth at which the knot counted its thread done; -1: not yet
        int braceDepth = 0;
        while (std::getline(in, raw)) {
            ++number;
            // The file is read as binary, so a CRLF file keeps its "\r". Left in, it would make a
            // blank line look filled and hide a closing "}" at the line's end.
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::string line = raw;
            if (inBlockComment) {
                const std::size_t end = line.find("*/");
                if (end == std::string::npos) continue;
                // Blanks of the same length keep what follows the comment in its own column.
                line.replace(0, end + 2, std::string(end + 2, ' '));
                inBlockComment = false;
            }
            if (const std::size_t open = line.find("/*"); open != std::string::npos) {
                const std::size_t end = line.find("*/", open + 2);
                if (end == std::string::npos) {
                    line.resize(open);
                    inBlockComment = true;
                } else {
                    line.replace(open, end + 2 - open, std::string(end + 2 - open, ' '));
                }
            }
            line = WithoutLineComment(line);
            const std::size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos) continue;
            const std::string_view t = std::string_view(line).substr(first);
            const SourcePlace here{file, number, static_cast<int>(first) + 1};
            // Runs before the line is sorted by kind, so that diverts inside choices, gathers,
            // conditions and code are caught too.
            if (!t.starts_with("==") && !t.starts_with("#")) Diverts(line, knot);

            if (t.starts_with("INCLUDE ")) {
                // Knot, depth and room are locals of Read, so the included file starts with its
                // own and this one goes on where it stood.
                Read(file.parent_path() / Trim(t.substr(8)), false);
                continue;
            }
            if (t.starts_with("VAR ") || t.starts_with("CONST ")) {
                const std::size_t nameAt = t.find_first_not_of(' ', t.find(' '));
                VarDecl v;
                v.name = Identifier(t, nameAt);
                const std::size_t eq = t.find('=');
                v.value = eq == std::string_view::npos ? std::string() : Trim(t.substr(eq + 1));
                if (v.value == "true" || v.value == "false") v.type = VarDecl::Type::Bool;
                else if (!v.value.empty() && (std::isdigit(static_cast<unsigned char>(v.value[0])) || v.value[0] == '-') &&
                         v.value.find('.') == std::string::npos)
                    v.type = VarDecl::Type::Int;
                v.place = {file, number, static_cast<int>(first + nameAt) + 1};
                story_.vars.emplace(v.name, v);
                continue;
            }
            if (t.starts_with("==")) {
                std::string header = Trim(t.substr(t.find_first_not_of('=')));
                const bool function = header.starts_with("function ");
                if (function) header = Trim(header.substr(9));
                // A function becomes the current knot as well, so that Logic can tell by the name
                // when code stands inside a function.
                knot = Identifier(header);
                (function ? story_.functions : story_.knots).insert(knot);
                contentSeen = true;
                // What was known about room, wait and thread belongs to the knot before and must
                // not carry over. Clearing the brace count also keeps an unclosed brace from
                // hiding the gathers of the next knot.
                depth = 0;
                lastRoom.reset();
                setRoom.clear();
                waitSeen = false;
                doneDepth = -1;
                braceDepth = 0;
                continue;
            }
            if (t.starts_with("=")) {
                const std::string stitch = Identifier(Trim(t.substr(1)));
                // A stitch talk in knot Hall is stored as "Hall.talk". The knot itself stays
                // current, so the lines of the stitch are filed under Hall.
                story_.knots.insert(knot.empty() ? stitch : knot + "." + stitch);
                depth = 0;
                lastRoom.reset();
                setRoom.clear();
                waitSeen = false;
                doneDepth = -1;
                continue;
            }
            if (t.starts_with("#")) {
                if (!contentSeen) story_.fileTags.push_back({Trim(t.substr(1)), {file, number, here.column}});
                continue;
            }
            if (t.starts_with("~")) {
                if (Logic(std::string(t.substr(1)), knot, waitSeen, here)) doneDepth = depth;
                continue;
            }
            if (t.starts_with("->")) {
                if (knot.empty() && !story_.startKnot) {
                    story_.startKnot = Identifier(Trim(t.substr(2)));
                    story_.startPlace = here;
                }
                contentSeen = true;
                continue;
            }
            // Braces of multi-line conditions: their "- condition:" branches are not gathers.
            const int opens = static_cast<int>(std::count(t.begin(), t.end(), '{'));
            const int closes = static_cast<int>(std::count(t.begin(), t.end(), '}'));
            // inBraces is the state before this line, braceDepth the one after it: "{ Flag:"
            // leaves 1, so the next line is inside, while "{ Flag: text }" opens and closes and
            // leaves 0. The max keeps a stray "}" from taking the count below zero.
            const bool inBraces = braceDepth > 0;
            braceDepth = std::max(0, braceDepth + opens - closes);
            // (also after a gather's dashes: "- { Flag:" opens a multi-line condition)
            const std::size_t afterDashes = t.find_first_not_of("- \t");
            const bool gatherOpensBraces = t.front() == '-' && afterDashes != std::string::npos && t[afterDashes] == '{';
            if (t.front() == '{' || t.front() == '}' || (inBraces && t.front() == '-') || gatherOpensBraces) {
                if (FirstTag(line, first) == std::string::npos) continue;
            }
            // A one-line condition, "{ Flag: a line #tags }": the line is what follows the colon.
            if (t.front() == '{' && line.find_last_not_of(" \t") == line.rfind('}')) {
                const std::size_t colon = line.find(':', first);
                if (colon != std::string::npos && colon < FirstTag(line, first)) {
                    line.erase(line.rfind('}'));
                    // Blanking up to the colon keeps the tag columns right; the "}" was removed
                    // first so that it does not end up in the last tag.
                    line.replace(first, colon + 1 - first, std::string(colon + 1 - first, ' '));
                }
            }
            contentSeen = true;

            TaggedLine entry;
            entry.place = here;
            entry.knot = knot;
            std::size_t pos = first;
            if (t.front() == '*' || t.front() == '+') {
                int d = 0;
                while (pos < line.size() && (line[pos] == '*' || line[pos] == '+' || line[pos] == ' ' || line[pos] == '\t')) {
                    if (line[pos] == '*' || line[pos] == '+') ++d;
                    ++pos;
                }
                entry.isChoice = true;
                // A thread counted done at depth 1 belongs to that branch, so the next choice at
                // depth 1 starts undone. Done at depth 0, it still holds for a choice at depth 1,
                // since 1 <= 0 fails.
                if (d <= doneDepth) doneDepth = -1;  // another branch
                // With "Hall" as the room, the first "*" goes from depth 0 to 1 and stores Hall.
                // Its content may move to "Yard", but the next "*" is not deeper and still gets
                // Hall.
                if (d > depth) setRoom[d] = {lastRoom, lastRoomLine};
                depth = d;
                entry.roomBefore = setRoom[d].first;
                entry.roomBeforeLine = setRoom[d].second;
                pos = SkipLabelsAndConditions(line, pos);
            } else if (t.front() == '-' && !inBraces) {
                int d = 0;
                while (pos < line.size() && (line[pos] == '-' || line[pos] == ' ' || line[pos] == '\t')) {
                    // The dash of a divert is no gather dash: "- -> Hall" counts one, not two.
                    if (line.compare(pos, 2, "->") == 0) break;
                    if (line[pos] == '-') ++d;
                    ++pos;
                }
                // A gather "-" closes the choices of depth 1 and puts the content back at depth 0;
                // "- -" puts it at depth 1.
                depth = std::max(0, d - 1);
                if (depth < doneDepth) doneDepth = -1;  // the branches meet again
                for (auto it = setRoom.begin(); it != setRoom.end();) it = it->first > depth ? setRoom.erase(it) : std::next(it);
                pos = SkipLabelsAndConditions(line, pos);
                if (pos >= line.size() || line.compare(pos, 2, "->") == 0) continue;
                if (line[pos] == '~') {
                    if (Logic(line.substr(pos + 1), knot, waitSeen, {file, number, static_cast<int>(pos) + 1})) doneDepth = depth;
                    continue;
                }
            }
            // A branch of a multi-line condition or switch with its line on it, "- 1: a line #tags":
            // the line is what follows the colon.
            if (t.front() == '-' && inBraces) {
                const std::size_t colon = line.find(':', first);
                // Without moving past the colon, the branch's dash and condition would be taken as
                // part of the line's text.
                if (colon != std::string::npos && colon < FirstTag(line, first)) pos = colon + 1;
            }
            const std::size_t tagAt = FirstTag(line, pos);
            std::string text = line.substr(pos, tagAt == std::string::npos ? std::string::npos : tagAt - pos);
            if (entry.isChoice) {
                entry.hasBrackets = text.find_first_of("[]") != std::string::npos;
                // What the player picks: the text before "[" and inside "[...]".
                if (const std::size_t open = text.find('['); open != std::string::npos) {
                    // "Go [north] now" has open 3 and close 9, giving "Go " plus the five
                    // characters "north"; " now" is dropped. Without a "]" the rest of the text is
                    // kept.
                    const std::size_t close = text.find(']', open);
                    text = text.substr(0, open) + (close == std::string::npos ? text.substr(open + 1)
                                                                              : text.substr(open + 1, close - open - 1));
                }
            }
            entry.text = LineText(text);
            if (!entry.isChoice && entry.text.empty() && tagAt == std::string::npos) continue;  // a divert or glue
            for (std::size_t at = tagAt; at != std::string::npos;) {
                const std::size_t next = FirstTag(line, at + 1);
                std::string tag = Trim(line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
                // Only the last tag is cut at an arrow, as the line's divert follows it: "#Hall ->
                // Next" yields "Hall".
                if (const std::size_t arrow = tag.find("->"); arrow != std::string::npos && next == std::string::npos)
                    tag = Trim(tag.substr(0, arrow));
                entry.tags.push_back(tag);
                entry.tagColumns.push_back(static_cast<int>(at) + 1);
                at = next;
            }
            // Taken before the tags below are looked at, so the line that sets waitSeen is not
            // itself marked as after a wait.
            entry.afterWait = waitSeen;
            entry.afterThreadDone = doneDepth >= 0;
            if (!entry.isChoice) {
                // Indexes count from 0: the eighth tag is the room, and a sixth other than "None"
                // sets waitSeen until the next knot or stitch. Choices change neither.
                if (entry.tags.size() > 7) {
                    lastRoom = entry.tags[7];
                    lastRoomLine = number;
                }
                if (entry.tags.size() > 5 && entry.tags[5] != "None") waitSeen = true;
            }
            story_.lines.push_back(std::move(entry));
        }
    }

private:
    // A "~" line: where it counts a thread done or writes DayEnd.
    // True when it counts a thread done.
    bool Logic(const std::string& code, const std::string& knot, bool waitSeen, const SourcePlace& here) {
        bool isDone = false;
        // The body of thread_done itself is not counted. For the column, here is the place of the
        // "~" and code starts one behind it: a "~" in column 5 and at = 1 give column 7.
        if (const std::size_t at = code.find("thread_done("); at != std::string::npos && knot != "thread_done") {
            ThreadDone done{knot, std::nullopt, waitSeen, {here.file, here.line, here.column + 1 + static_cast<int>(at)}};
            try {
                // 12 is the length of "thread_done(". An argument that does not start with a
                // number throws; needed then stays empty and the call is still recorded.
                done.needed = std::stoi(code.substr(at + 12));
            } catch (...) {
            }
            story_.threadDone.push_back(done);
            isDone = true;
        }
        if (Identifier(Trim(code)) == "DayEnd" && !story_.functions.contains(knot)) story_.dayEndSets.push_back(here);
        return isDone;
    }

    // Diverts ("-> knot"), tunnels ("-> knot ->") and threads ("<- knot").
    void Diverts(const std::string& line, const std::string& knot) {
        for (const char* arrow : {"->", "<-"}) {
            for (std::size_t at = line.find(arrow); at != std::string::npos; at = line.find(arrow, at + 2)) {
                std::size_t from = at + 2;
                while (from < line.size() && line[from] == ' ') ++from;
                const std::string target = Identifier(line, from);
                // The second arrow of a tunnel, "-> knot ->", has no name after it and is dropped
                // here. Names stop at a dot, so "Hall.talk" counts as Hall.
                if (target.empty() || target == "END" || target == "DONE") continue;
                story_.diverts[knot].insert(target);
            }
        }
    }

    StorySource& story_;
    std::set<std::string> seen_;
};

}  // namespace

StorySource ReadInkSource(const fs::path& file) {
    StorySource story;
    story.file = file;
    story.name = file.stem().string();
    std::string digits;
    for (const char c : story.name) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    // The digits of the name are joined, so Week12 gives 12. Six or more are not converted, which
    // keeps std::stoi in range, and week then keeps its default.
    if (!digits.empty() && digits.size() < 6) story.week = std::stoi(digits);
    Reader(story).Read(file, true);
    return story;
}

std::vector<fs::path> FindWeekSources(const fs::path& contentDir) {
    std::vector<fs::path> found;
    std::error_code ec;
    // Errors come back in ec: a missing folder gives an empty list, and a failed step ends the
    // walk with the files found so far.
    for (auto it = fs::recursive_directory_iterator(contentDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_regular_file() && p.extension() == ".ink" && p.filename().string().starts_with("Week")) found.push_back(p);
    }
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return found;
}

}  // namespace lint
