/*
 * Merges PlayResult values one by one into a Summary, then writes the totals as plain text or as
 * JSON. WriteResult and ReadResults carry a single PlayResult between processes as lines of a key,
 * a space and a value, with an "end" line closing each record, so a key changed in one must be
 * changed in the other. Both reports measure rooms and story lines against the content census,
 * while the totals for endings and achievements come from the caller.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

namespace autoplay {

namespace {

// Line breaks become spaces because ReadResults splits its input on them: a message holding
// "\nend\n" would otherwise close its record early. The text keeps its length, but the breaks are
// not restored on reading.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += fmt::format("\\u{:04x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The set is ordered, so the ids come out ascending: {7, 3} gives "[3, 7]" and an empty set gives
// "[]", both valid JSON arrays.
std::string Ids(const std::set<std::int32_t>& ids) {
    std::string out;
    for (std::int32_t id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return "[" + out + "]";
}

// Counts over the existing ids, so a reached id outside the census adds nothing and the result
// cannot exceed the census size. Reached {1, 2, 9} against existing {1, 2, 3} gives 2.
std::size_t Reached(const std::set<std::int32_t>& reached, const std::set<std::int32_t>& existing) {
    return static_cast<std::size_t>(std::count_if(existing.begin(), existing.end(), [&](std::int32_t id) { return reached.count(id) > 0; }));
}

}  // namespace

// The order of calls matters for the problems: the first result that shows one gives it its place
// in the list, its seed and its language.
void Summary::Add(const PlayResult& r) {
    ++playthroughs;
    if (r.ended) ++ended;
    lastWeek = std::max(lastWeek, r.lastWeek);
    // Zero means that no end of the content was met, so it must not take part in the minimum.
    // Results of 0, 12, 9 and 0 leave 9, the earliest week.
    if (r.contentEnd) contentEnd = contentEnd ? std::min(contentEnd, r.contentEnd) : r.contentEnd;
    endingRows.insert(r.endingRows.begin(), r.endingRows.end());
    achievements.insert(r.achievements.begin(), r.achievements.end());
    rooms.insert(r.rooms.begin(), r.rooms.end());
    lines.insert(r.lines.begin(), r.lines.end());
    posts.insert(r.posts.begin(), r.posts.end());
    // Two problems are the same when both level and text match. A repeat raises only the count of
    // its entry, so the totals by level count distinct problems: one string missing in three
    // playthroughs gives missingStrings 1 and a count of 3.
    auto note = [&](const std::string& level, const std::string& text) {
        auto it = std::find_if(problems.begin(), problems.end(), [&](const Seen& s) { return s.level == level && s.text == text; });
        if (it == problems.end()) {
            problems.push_back({level, text, r.seed, r.language, 1});
            // The last branch takes every level not named before it, so a new level needs its own
            // branch here or it is counted as a default picture.
            if (level == "error") ++errors;
            else if (level == "warning") ++warnings;
            else if (level == "missing string") ++missingStrings;
            else ++defaultPictures;
        } else {
            ++it->count;
        }
    };
    // The pairs hold the text first and the level second, the reverse of the arguments of note.
    // The two lists below carry no level and get theirs here.
    for (const auto& [text, level] : r.problems) note(level, text);
    for (const auto& text : r.missingStrings) note("missing string", text);
    for (const auto& text : r.defaultPictures) note("default picture", text);
}

void PrintSummary(std::ostream& out, const Summary& s, const ContentCensus& census, std::size_t endingRowCount,
                  std::size_t achievementCount) {
    std::string weeks;
    for (std::int32_t w : census.weeks) weeks += (weeks.empty() ? "" : " ") + std::to_string(w);
    out << fmt::format("{} playthroughs; weeks with a story: {}; last week reached: {}\n", s.playthroughs, weeks, s.lastWeek);
    // A zero contentEnd prints nothing. The week is padded to two digits in the path, so week 9
    // shows as Week09.
    if (s.contentEnd) out << fmt::format("the content ends at week {}: it has no story (InkStory/Week{:02})\n", s.contentEnd, s.contentEnd);
    out << fmt::format("endings played: {}; ending rows reached: {} of {}\n", s.ended, s.endingRows.size(), endingRowCount);
    out << fmt::format("achievements unlocked: {} of {}\n", s.achievements.size(), achievementCount);
    out << fmt::format("rooms reached: {} of {}; story lines reached: {} of {}\n", Reached(s.rooms, census.rooms), census.rooms.size(),
                       Reached(s.lines, census.lines), census.lines.size());
    out << fmt::format("posts shown: {}\n", s.posts.size());
    out << fmt::format("missing strings: {}; pictures that fell back to Default: {}; errors: {}; warnings: {}\n", s.missingStrings,
                       s.defaultPictures, s.errors, s.warnings);
    // The seed and language are those of the first playthrough with the problem, enough to play it
    // again; the count is set against all playthroughs added.
    for (const Seen& p : s.problems) {
        out << fmt::format("  {}: {} (seed {}, language {}; in {} of {})\n", p.level, p.text, p.seed, p.language, p.count,
                           s.playthroughs);
    }
}

// The JSON is put together by hand: doubled braces are literal ones for fmt, and free text must go
// through Quoted. Unlike the printed summary, contentEnd is written even when it is 0.
void WriteJson(std::ostream& out, const Summary& s, const ContentCensus& census, std::size_t endingRowCount,
               std::size_t achievementCount) {
    std::string weeks;
    for (std::int32_t w : census.weeks) weeks += (weeks.empty() ? "" : ", ") + std::to_string(w);
    out << "{\n";
    out << fmt::format("  \"playthroughs\": {},\n  \"weeksWithStory\": [{}],\n  \"lastWeekReached\": {},\n", s.playthroughs, weeks,
                       s.lastWeek);
    out << fmt::format("  \"contentEnd\": {},\n  \"endingsPlayed\": {},\n", s.contentEnd, s.ended);
    out << fmt::format("  \"endingRows\": {{\"reached\": {}, \"of\": {}}},\n", Ids(s.endingRows), endingRowCount);
    out << fmt::format("  \"achievements\": {{\"unlocked\": {}, \"of\": {}}},\n", Ids(s.achievements), achievementCount);
    out << fmt::format("  \"rooms\": {{\"reached\": {}, \"of\": {}}},\n", Reached(s.rooms, census.rooms), census.rooms.size());
    // The census lines that no playthrough showed: a census of {1, 2, 3} with lines {1, 3} reached
    // lists [2].
    std::set<std::int32_t> unreached;
    for (std::int32_t id : census.lines) {
        if (!s.lines.count(id)) unreached.insert(id);
    }
    out << fmt::format("  \"storyLines\": {{\"reached\": {}, \"of\": {}, \"neverShown\": {}}},\n", Reached(s.lines, census.lines),
                       census.lines.size(), Ids(unreached));
    out << fmt::format("  \"postsShown\": {},\n", s.posts.size());
    out << fmt::format("  \"counts\": {{\"errors\": {}, \"warnings\": {}, \"missingStrings\": {}, \"defaultPictures\": {}}},\n", s.errors,
                       s.warnings, s.missingStrings, s.defaultPictures);
    out << "  \"problems\": [";
    for (std::size_t i = 0; i < s.problems.size(); ++i) {
        const Seen& p = s.problems[i];
        // The comma goes before each entry but the first, which leaves none after the last, where
        // JSON forbids it.
        out << (i ? ",\n    " : "\n    ")
            << fmt::format("{{\"level\": {}, \"text\": {}, \"seed\": {}, \"language\": {}, \"count\": {}}}", Quoted(p.level),
                           Quoted(p.text), p.seed, p.language, p.count);
    }
    // With no problems the bracket closes on the same line and gives "[]".
    out << (s.problems.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// The level of a problem serves as the key of its line, and ReadResults takes up only "error" and
// "warning" as such keys.
void WriteResult(std::ostream& out, const PlayResult& r) {
    out << "seed " << r.seed << "\nlanguage " << r.language << "\nlastWeek " << r.lastWeek << "\ncontentEnd " << r.contentEnd
        << "\nended " << (r.ended ? 1 : 0) << "\n";
    // An empty set still writes its key, with no space after it; the reader then takes the whole
    // line as the key and adds no ids.
    auto ids = [&](const char* key, const std::set<std::int32_t>& set) {
        out << key;
        for (std::int32_t id : set) out << ' ' << id;
        out << '\n';
    };
    ids("endingRows", r.endingRows);
    ids("achievements", r.achievements);
    ids("rooms", r.rooms);
    ids("lines", r.lines);
    ids("posts", r.posts);
    for (const auto& t : r.missingStrings) out << "missing " << OneLine(t) << '\n';
    for (const auto& t : r.defaultPictures) out << "picture " << OneLine(t) << '\n';
    for (const auto& [t, level] : r.problems) out << level << ' ' << OneLine(t) << '\n';
    // The reader stores a record only at this line, and the parent process counts finished
    // playthroughs by it, so it must come last.
    out << "end\n";
}

// Fields gather in r until "end" stores it. A record cut off before its "end" is dropped, and
// lines with an unknown key are skipped.
std::vector<PlayResult> ReadResults(std::istream& in) {
    std::vector<PlayResult> results;
    PlayResult r;
    for (std::string line; std::getline(in, line);) {
        // Only the first space splits the line, so "missing Some text" gives the key "missing" and
        // keeps "Some text" whole.
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        std::istringstream values(rest);
        auto ids = [&](std::set<std::int32_t>& set) {
            for (std::int32_t id; values >> id;) set.insert(id);
        };
        if (key == "seed") values >> r.seed;
        else if (key == "language") values >> r.language;
        else if (key == "lastWeek") values >> r.lastWeek;
        else if (key == "contentEnd") values >> r.contentEnd;
        else if (key == "ended") r.ended = rest == "1";
        else if (key == "endingRows") ids(r.endingRows);
        else if (key == "achievements") ids(r.achievements);
        else if (key == "rooms") ids(r.rooms);
        else if (key == "lines") ids(r.lines);
        else if (key == "posts") ids(r.posts);
        else if (key == "missing") r.missingStrings.insert(rest);
        else if (key == "picture") r.defaultPictures.insert(rest);
        else if (key == "error" || key == "warning") r.problems.emplace(rest, key);
        else if (key == "end") {
            results.push_back(std::move(r));
            // The moved-from result is replaced by a new one so that no ids or texts run on into
            // the next record.
            r = PlayResult{};
        }
    }
    return results;
}

}  // namespace autoplay
