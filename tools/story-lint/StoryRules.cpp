// The rules on the stories: the eight tags of every line and choice, the ids, and the shape of a
// week (its variables, file-level tags, threads and day end).
#include "Content.h"
#include "TextSync.h"

#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/base/LanguageCode.h"
#include "game/story/StoryTags.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace lint {

namespace {

// CheckLine's "tag-type" message spells these words out again by hand, so a word added here has to
// be added there too.
constexpr const char* kTypeWords[] = {"Text", "OptionHidden", "Image", "Audio", "Video", "Empty", "Sticker", "Leave"};

// Compares whole words exactly: "Text" passes, "text" and "Text " do not.
bool IsTypeWord(const std::string& word) {
    for (const char* w : kTypeWords) {
        if (word == w) return true;
    }
    return false;
}

// The length test is needed as well as the digit test, because find_first_not_of also returns npos
// for an empty string. Only the form is judged here; whether an id is used twice is left to
// CheckIds.
bool IsEightDigits(const std::string& text) {
    return text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Where tag `i` of a line stands (the line's start when it has no such tag).
int TagColumn(const TaggedLine& line, std::size_t i) {
    // The fallback matters for a line with no tags at all: CheckLine reports its "tag-count" error
    // through TagColumn(line, 0), which would otherwise read past the end of tagColumns.
    return i < line.tagColumns.size() ? line.tagColumns[i] : line.place.column;
}

// Decodes UTF-8 by the high bits of each lead byte and does not validate the sequence. The bytes
// F0 9F 98 80 give extra = 3, then cp goes 0, 0x1F, 0x7D8, 0x1F600, so four bytes come out as one
// code point.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The size test stops a sequence that is cut off at the end of the string from reading
        // past it. The step below still adds extra + 1, which takes i beyond the size and ends the
        // outer loop.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The first range includes the regional indicators 0x1F1E6 to 0x1F1FF, so the letters of a flag
// pass here and IsSingleEmoji can go on to pair them. Narrowing the range would make it reject
// flags.
bool IsPictographic(char32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
           (cp >= 0x2190 && cp <= 0x21FF) || (cp >= 0x2300 && cp <= 0x23FF) || cp == 0x00A9 || cp == 0x00AE ||
           cp == 0x203C || cp == 0x2049 || cp == 0x2122 || cp == 0x2139 || cp == 0x3030 || cp == 0x303D;
}

// A text that is one emoji: one pictograph, with its variation selector, skin tone, keycap or
// joined parts, or one flag.
bool IsSingleEmoji(const std::string& text) {
    const std::vector<char32_t> cps = CodePoints(text);
    if (cps.empty()) return false;
    int clusters = 0;
    bool join = false, openFlag = false;
    for (const char32_t cp : cps) {
        // A zero-width joiner ties the next pictograph to the cluster already counted. Man,
        // joiner, woman, joiner, girl therefore adds one to clusters and not three.
        if (cp == 0x200D) {
            join = true;
            continue;
        }
        // This must come before the pictograph test. The variation selector is in none of those
        // ranges and would make the function return false, while the skin tones lie inside the
        // first range and would count as a second emoji: thumbs-up plus a tone has to stay at one.
        if (cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F)) continue;
        // One letter, space or punctuation mark settles it: a text with words beside its emoji is
        // not a single emoji.
        if (!IsPictographic(cp)) return false;
        if (join) {
            join = false;
            continue;
        }
        // Regional indicators come in pairs. The first opens a flag and is counted, the second
        // closes it and is not, so 0x1F1EB 0x1F1F7 gives one cluster and two flags in a row give
        // two.
        if (cp >= 0x1F1E6 && cp <= 0x1F1FF) {
            if (openFlag) {
                openFlag = false;
                continue;
            }
            openFlag = true;
        }
        ++clusters;
    }
    return clusters == 1;
}

// Without tables (they did not load, which is reported) only the form is checked.
bool IsAccount(const Content& c, const std::string& tag) {
    // The test on id comes first so that *id is read only when the tag was a number; a tag that is
    // no number fails with or without tables.
    const auto id = game::ReadInt32(tag);
    return id && (!c.tables || c.tables->_AccountTable.Contains(*id));
}

// Either the plain picture or its "_EN" variant is enough to count as present. That a picture with
// words needs the "_EN" variant is a separate, stricter test in CheckLine.
bool PictureExists(const std::string& folder, const std::string& name) {
    return game::ImageLoader::Find(folder + name) || game::ImageLoader::Find(folder + name + "_EN");
}

// A variable declared with another type fails just like one that is not declared. CheckLine uses
// this for the wait tag and CheckStories for the divert variables in file-level tags.
bool IsDeclaredBool(const StorySource& s, const std::string& name) {
    const auto it = s.vars.find(name);
    return it != s.vars.end() && it->second.type == VarDecl::Type::Bool;
}

// Checks one line or choice by itself, reading each tag by its fixed position. The checks are
// independent, so one line can give several errors; what needs a comparison between lines is left
// to CheckIds and CheckStories.
void CheckLine(const Content& c, const StorySource& s, const TaggedLine& line, Diagnostics& out) {
    const auto& f = line.place.file;
    const int n = line.place.line;
    const auto& tags = line.tags;
    const char* what = line.isChoice ? "choice" : "line";
    if (tags.size() != game::kLineTagCount) {
        out.Error(f, n, TagColumn(line, 0), "tag-count",
                  fmt::format("{} \"{}\" has {} tags; every line and choice carries 8 (type, node id, text id, speaker, "
                              "picture, wait, mentions, room)",
                              what, line.text, tags.size()));
        // The code below indexes up to tags[7] without asking again, so a line with too few tags
        // must stop here. A line with too many is reported and then still checked on its leading
        // tags.
        if (tags.size() < game::kLineTagCount) return;
    }
    if (!IsTypeWord(tags[0])) {
        out.Error(f, n, TagColumn(line, 0), "tag-type",
                  fmt::format("type word \"{}\" is none of Text, OptionHidden, Image, Audio, Video, Empty, Sticker, Leave "
                              "(the case matters)",
                              tags[0]));
    }
    if (tags[0] == "OptionHidden" && !line.isChoice) {
        out.Error(f, n, TagColumn(line, 0), "option-hidden", "OptionHidden marks a choice; a line is never echoed as one");
    }
    if (!IsEightDigits(tags[1])) {
        out.Error(f, n, TagColumn(line, 1), "node-id", fmt::format("node id \"{}\" is not 8 digits (4WWKKNNN)", tags[1]));
    }
    // A text id has to be a number for every type word, but only Text and OptionHidden need it
    // above 0. An Image line may carry 0, and CheckIds then skips its text.
    const auto tid = game::ReadInt32(tags[2]);
    if (!tid) {
        out.Error(f, n, TagColumn(line, 2), "text-id", fmt::format("text id \"{}\" is not a number", tags[2]));
    } else if (*tid <= 0 && (tags[0] == "Text" || tags[0] == "OptionHidden")) {
        out.Error(f, n, TagColumn(line, 2), "text-id", fmt::format("a {} {} needs a text id", tags[0], what));
    }
    if (!IsAccount(c, tags[3])) {
        out.Error(f, n, TagColumn(line, 3), "speaker", fmt::format("speaker \"{}\" is not an account", tags[3]));
    }
    // The chain gives at most one picture error for a line: no name where the type needs one, then
    // a name with no file, then words without an English variant. Only Image and Sticker must name
    // a picture, but a name given under another type word is checked as well.
    const bool picture = tags[0] == "Image" || tags[0] == "Sticker";
    if (picture && tags[4] == "None") {
        out.Error(f, n, TagColumn(line, 4), "picture", fmt::format("an {} {} names no picture", tags[0], what));
    } else if (tags[4] != "None" && !PictureExists(game::ImageLoader::MessageImageRoot, tags[4])) {
        out.Error(f, n, TagColumn(line, 4), "picture",
                  fmt::format("picture \"{}\" is not under {}", tags[4], game::ImageLoader::MessageImageRoot));
    } else if (tags[4] != "None" && c.PictureHasWords(game::ImageLoader::MessageImageRoot, tags[4]) &&
               !game::ImageLoader::Find(game::ImageLoader::MessageImageRoot + tags[4] + "_EN")) {
        out.Error(f, n, TagColumn(line, 4), "picture",
                  fmt::format("picture \"{}\" has words on it but no English variant {}{}_EN", tags[4],
                              game::ImageLoader::MessageImageRoot, tags[4]));
    }
    if (tags[5] != "None") {
        // Each name is judged separately, so one tag can give several errors. A piece that is
        // empty or holds a space is reported with the whole tag, since the way it is joined is at
        // fault and the piece alone would not show that.
        for (const std::string& name : game::SplitAt(tags[5], ',')) {
            if (name.find(' ') != std::string::npos || name.empty()) {
                out.Error(f, n, TagColumn(line, 5), "wait", fmt::format("wait names \"{}\" are joined by \",\" without spaces", tags[5]));
            } else if (!IsDeclaredBool(s, name)) {
                out.Error(f, n, TagColumn(line, 5), "wait",
                          fmt::format("waits on \"{}\", which {} does not declare as a true/false VAR", name, s.name));
            }
        }
    }
    // "None" is the word for no mentions; otherwise every comma-separated piece has to be an
    // account by itself.
    if (tags[6] != "None") {
        for (const std::string& piece : game::SplitAt(tags[6], ',')) {
            if (!IsAccount(c, piece)) {
                out.Error(f, n, TagColumn(line, 6), "mentions", fmt::format("mention \"{}\" is not an account", piece));
            }
        }
    }
    if (!IsAccount(c, tags[7])) {
        out.Error(f, n, TagColumn(line, 7), "room", fmt::format("room \"{}\" is not an account", tags[7]));
    }
    if (line.isChoice) {
        if (line.hasBrackets) {
            out.Error(f, n, line.place.column, "choice-brackets",
                      "choice text holds [ or ]: the echo of the choice would be dropped; write the text plainly");
        }
        // ReadInt32 gives an empty optional for a tag that is no number, and that differs from
        // every id. A choice with an unreadable speaker thus gets this error in addition to the
        // "speaker" one above.
        if (game::ReadInt32(tags[3]) != game::GlobalDefine::PlayerAccountID) {
            out.Error(f, n, TagColumn(line, 3), "choice-speaker",
                      fmt::format("choices are spoken by the player ({}), not {}", game::GlobalDefine::PlayerAccountID, tags[3]));
        }
        // The rooms are compared as text, not as numbers, so both tags must be written the same
        // way. With no room before the set there is nothing to compare, and the choice passes.
        if (line.roomBefore && *line.roomBefore != tags[7]) {
            out.Error(f, n, TagColumn(line, 7), "choice-room",
                      fmt::format("choice in room {}, but the line before it (line {}) is in room {}", tags[7],
                                  line.roomBeforeLine, *line.roomBefore));
        }
    }
    // Choices are left out, and so is the whole check when the tables did not load, because there
    // is then no emoji list to look in.
    if (!line.isChoice && c.tables && IsSingleEmoji(line.text) &&
        !c.tables->EmojiAndUnicodeDictionary.contains(line.text)) {
        out.Error(f, n, line.place.column, "emoji-line",
                  fmt::format("the line is the single emoji \"{}\", which the Emoji table does not hold", line.text));
    }
}

}  // namespace

// A file INCLUDEd by two weeks is checked once for each of them. That is needed because the wait
// tag is judged against the variables of the story at hand, and a name may be declared in one week
// and not in the other.
void CheckLines(const Content& c, Diagnostics& out) {
    for (const StorySource& s : c.stories) {
        for (const TaggedLine& line : s.lines) CheckLine(c, s, line, out);
    }
}

void CheckIds(const Content& c, Diagnostics& out) {
    // Both maps keep the first line that used an id, across all weeks, so that a later use can
    // name the earlier place. They point into c.stories, which must not change while this runs.
    // Node ids and text ids are counted apart, so the same number may serve as one of each.
    std::map<std::int32_t, const TaggedLine*> nodes, texts;
    std::set<std::pair<std::string, int>> seenPlaces;  // a file INCLUDEd by two weeks counts once
    for (const StorySource& s : c.stories) {
        for (const TaggedLine& line : s.lines) {
            // CheckLine already reports these lines, and the tags read below, up to the mentions,
            // may not exist on them.
            if (line.tags.size() < game::kLineTagCount) continue;
            // The key is file and line number, which relies on one line or choice per source line:
            // a second one read from the same source line would be skipped here.
            if (!seenPlaces.emplace(line.place.file.string(), line.place.line).second) continue;
            const auto& f = line.place.file;
            // Ids of 0 or below, and tags that are no number, take no part in the uniqueness test.
            if (const auto nid = game::ReadInt32(line.tags[1]); nid && *nid > 0) {
                const auto [it, fresh] = nodes.emplace(*nid, &line);
                if (!fresh) {
                    out.Error(f, line.place.line, TagColumn(line, 1), "node-id-unique",
                              fmt::format("node id {} is used before, at {}:{}", *nid, ShownPath(it->second->place.file),
                                          it->second->place.line));
                }
            }
            const auto tid = game::ReadInt32(line.tags[2]);
            if (!tid || *tid <= 0) continue;
            const auto [it, fresh] = texts.emplace(*tid, &line);
            if (!fresh) {
                out.Error(f, line.place.line, TagColumn(line, 2), "text-id-unique",
                          fmt::format("text id {} is used before, at {}:{}", *tid, ShownPath(it->second->place.file),
                                      it->second->place.line));
                // The Localization row is compared only with the first line that uses its id. A
                // second line with other words would otherwise raise an English error that really
                // comes from the doubled id.
                continue;
            }
            // Uniqueness needs only the stories, so it has been checked by now even when the
            // tables did not load; the rest needs the Localization rows.
            if (!c.tables) continue;
            const auto* row = c.tables->_LocalizationTable.Find(*tid);
            const std::string* zh = row ? row->Text(game::LanguageCode::ChineseTraditional) : nullptr;
            const std::string* en = row ? row->Text(game::LanguageCode::English) : nullptr;
            if (!row) {
                out.Error(f, line.place.line, TagColumn(line, 2), "text-missing",
                          fmt::format("text id {} is not in Localization.csv (story-lint --fix-text adds it)", *tid));
                continue;
            }
            // No continue here: a row without Chinese text still has its English compared below.
            if (!zh || zh->empty()) {
                out.Error(f, line.place.line, TagColumn(line, 2), "text-missing",
                          fmt::format("text id {} has no Traditional Chinese text", *tid));
            }
            std::string problem;
            // There are three outcomes: a problem, which is shown at the mentions tag; an English
            // text, which the row must equal exactly; or neither, and then nothing is compared. A
            // difference is reported at the CSV row, since that is the place to correct, and the
            // message names the line.
            const auto english = EnglishFromLine(line, *c.tables, &problem);
            if (!problem.empty()) {
                out.Error(f, line.place.line, TagColumn(line, 6), "mentions", problem);
            } else if (english && (!en || *en != *english)) {
                out.Error(c.CsvFile("Localization"), c.RowLine("Localization", *tid), 0, "english-text",
                          fmt::format("English of {} is \"{}\", but its line ({}:{}) reads \"{}\" (story-lint --fix-text "
                                      "writes it)",
                                      *tid, en ? *en : std::string(), ShownPath(f), line.place.line, *english));
            }
        }
    }
}

// Works through one story at a time, and the order inside matters: the loop over the file-level
// tags fills `required` and `side`, and the thread checks after it read both.
void CheckStories(const Content& c, Diagnostics& out) {
    for (const StorySource& s : c.stories) {
        const auto week = s.vars.find("Week");
        if (week == s.vars.end()) {
            // The value is compared as text with the plain number, so for week 1 only "1" matches
            // and "01" is reported.
            out.Error(s.file, 1, 1, "week-var", fmt::format("{} declares no VAR Week", s.name));
        } else if (week->second.value != std::to_string(s.week)) {
            out.Error(week->second.place.file, week->second.place.line, week->second.place.column, "week-var",
                      fmt::format("{} sets Week = {}; its name says {}", s.name, week->second.value, s.week));
        }

        // File-level tags: the paths they start and the posts and votes they hang on.
        std::set<std::string> required, side;
        // `required` holds the threads that gate the day's end, `side` the flows that must not.
        // Both are sets, so a knot that is the default start and also has a WeekStart tag is one
        // thread, not two.
        if (s.startKnot) required.insert(*s.startKnot);
        std::set<std::pair<int, std::int32_t>> declared;
        std::map<std::int32_t, std::string> interactionIds;  // id -> the tag that hangs a flow on it
        // Posts a day start inserts: the game is not yet in play then, so no Post flow runs for them.
        std::set<std::int32_t> dayStartPosts;
        if (c.tables) {
            for (const auto& [rid, rule] : c.tables->_TriggerTable) {
                // The same number as kDayStart in TableRules.cpp: the start of day 3 is the
                // SPECIAL event 10000003. The two must be changed together.
                if (rule.TriggerType == game::TriggerType::SPECIAL && rule.TriggerID == 10000000 + s.week &&
                    rule.TargetType == game::TriggerType::POST)
                    dayStartPosts.insert(rule.TargetID);
            }
        }
        for (const FileTag& tag : s.fileTags) {
            const auto& p = tag.place;
            std::string problem;
            // The result has three cases: a flow; no flow but a problem, for a flow tag written
            // wrongly; or neither, which means the tag is to be read in the divert form. The last
            // two differ only by `problem`, so it has to start empty for each tag.
            const auto flow = game::ParseSideFlowTag(tag.text, &problem);
            std::vector<std::string> paths;
            if (flow) {
                paths.push_back(flow->path);
                (flow->kind == game::SideFlow::WeekStart ? required : side).insert(flow->path);
                // Emplacing is part of the test: it records the pair of kind and id and fails when
                // the pair is already there. The kind is asked first, so WeekStart tags are
                // neither recorded nor reported as repeated.
                if (flow->kind != game::SideFlow::WeekStart &&
                    !declared.emplace(static_cast<int>(flow->kind), flow->id).second) {
                    out.Error(p.file, p.line, p.column, "file-tag",
                              fmt::format("\"{}\" declares {} {} a second time", tag.text, game::SideFlowName(flow->kind), flow->id));
                }
                if (flow->kind != game::SideFlow::WeekStart) {
                    // This map is keyed by id alone, to find different kinds on one id, such as a
                    // Like and a Post on the same post; repeats of the same kind are caught above.
                    // The stored text was parsed as a flow before it was put in, so parsing it
                    // again yields a flow and the result can be read directly.
                    const auto [it, fresh] = interactionIds.emplace(flow->id, tag.text);
                    if (!fresh && game::ParseSideFlowTag(it->second)->kind != flow->kind) {
                        out.Error(p.file, p.line, p.column, "file-tag",
                                  fmt::format("\"{}\" hangs a flow on id {}, as \"{}\" does: the game tells interactions "
                                              "apart by id alone, so only one would run",
                                              tag.text, flow->id, it->second));
                    }
                }
                if (flow->kind == game::SideFlow::Post && dayStartPosts.contains(flow->id)) {
                    out.Error(p.file, p.line, p.column, "file-tag",
                              fmt::format("\"{}\": post {} comes with the day start, before play, so its flow never runs; "
                                          "hang it on a Like or Vote instead",
                                          tag.text, flow->id));
                }
                // The ids of Like and Post flows are posts, while those of Vote flows are poll
                // options, which have no table of their own and are searched for in the VoteData
                // of the content rows.
                if (c.tables && (flow->kind == game::SideFlow::Like || flow->kind == game::SideFlow::Post) &&
                    !c.tables->_PostTable.Contains(flow->id)) {
                    out.Error(p.file, p.line, p.column, "file-tag", fmt::format("\"{}\": there is no post {}", tag.text, flow->id));
                }
                if (c.tables && flow->kind == game::SideFlow::Vote) {
                    bool found = false;
                    for (const auto& [id, row] : c.tables->_PostContextTable) {
                        for (const auto& option : row.VoteData) found = found || option.OptionID == flow->id;
                    }
                    if (!found) {
                        out.Error(p.file, p.line, p.column, "file-tag", fmt::format("\"{}\": there is no poll option {}", tag.text, flow->id));
                    }
                }
            } else if (!problem.empty()) {
                out.Error(p.file, p.line, p.column, "file-tag", fmt::format("\"{}\" {}", tag.text, problem));
                // Nothing could be read from the tag, so there is no path to look up below.
                continue;
            } else {
                // The divert form: a divert variable, then the paths it starts.
                const std::vector<std::string> words = game::SplitAt(tag.text, ' ');
                const std::string& name = words[0];
                // With a tag "DivertA knot1 knot2", words[0] has to be a bool variable of this
                // story whose name starts with Divert, and knot1 and knot2 become side flows.
                if (!IsDeclaredBool(s, name) || !name.starts_with("Divert")) {
                    out.Error(p.file, p.line, p.column, "file-tag",
                              fmt::format("\"{}\" is no WeekStart, Like, Vote or Post tag, and \"{}\" is no true/false "
                                          "Divert variable of {}",
                                          tag.text, name, s.name));
                    continue;
                }
                bool watched = false;
                if (c.tables) {
                    for (const auto& [id, row] : c.tables->_InkVariableTable) watched = watched || (row.VariableName == name && row.VariableType == game::InkVariableType::Bool);
                }
                if (c.tables && !watched) {
                    out.Error(p.file, p.line, p.column, "file-tag",
                              fmt::format("divert variable {} has no bool row in InkVariable.csv, so the game never watches it", name));
                }
                for (std::size_t i = 1; i < words.size(); ++i) {
                    paths.push_back(words[i]);
                    side.insert(words[i]);
                }
                if (words.size() < 2) out.Error(p.file, p.line, p.column, "file-tag", fmt::format("\"{}\" names no path", tag.text));
            }
            for (const std::string& path : paths) {
                // The set holds "knot.stitch" paths besides the knot names, so a tag may point at
                // a stitch.
                if (!s.knots.contains(path)) {
                    out.Error(p.file, p.line, p.column, "file-tag", fmt::format("\"{}\": {} has no knot {}", tag.text, s.name, path));
                }
            }
        }
        if (s.startKnot && !s.knots.contains(*s.startKnot)) {
            out.Error(s.startPlace.file, s.startPlace.line, s.startPlace.column, "file-tag",
                      fmt::format("the story starts at {}, which is no knot", *s.startKnot));
        }

        // The threads and the day end. A thread (the default flow, each WeekStart) counts for the
        // day's end when it reaches thread_done, in its knot or in one its diverts reach; one that
        // never does is a short word on the side (a warning: it may be a forgotten thread_done).
        std::set<std::string> ended;
        for (const ThreadDone& done : s.threadDone) ended.insert(done.knot);
        // Follows the diverts from `start` with a stack until it meets a knot that calls
        // thread_done. With A to B to C and thread_done in C, A reaches the end. It knows only
        // that a divert exists, not whether its condition is ever met in play.
        auto reachesEnd = [&](const std::string& start) {
            std::set<std::string> seen{start};
            std::vector<std::string> todo{start};
            while (!todo.empty()) {
                const std::string knot = todo.back();
                todo.pop_back();
                if (ended.contains(knot)) return true;
                if (const auto it = s.diverts.find(knot); it != s.diverts.end()) {
                    for (const std::string& next : it->second) {
                        // A knot goes on the stack only the first time it is seen. Without this,
                        // two knots that divert to each other would keep the loop running forever.
                        if (seen.insert(next).second) todo.push_back(next);
                    }
                }
            }
            return false;
        };
        std::size_t counted = 0;
        for (const std::string& knot : required) {
            // A required knot that does not exist was reported above and is still counted, so one
            // wrong name does not also upset the comparison with thread_done's argument below.
            if (!s.knots.contains(knot) || reachesEnd(knot)) {
                ++counted;
            } else {
                out.Warning(s.file, 1, 1, "thread-end",
                            fmt::format("thread {} never calls thread_done, so it does not count for the day's end", knot));
            }
        }
        for (const ThreadDone& done : s.threadDone) {
            const auto& p = done.place;
            // Looks at the knot that holds the call: it is an error when a file-level tag names
            // that knot as a side flow.
            if (side.contains(done.knot)) {
                out.Error(p.file, p.line, p.column, "day-end",
                          fmt::format("side flow {} counts a thread done: side flows never gate the day end", done.knot));
            }
            if (done.afterWait) {
                out.Error(p.file, p.line, p.column, "day-end",
                          fmt::format("thread_done in {} comes after a line that waits on story variables", done.knot));
            }
            // Every call with a numeric argument must give the number of threads that count. With
            // a default flow and two WeekStarts of which one never reaches the end, counted is 2
            // and thread_done(3) is an error. An argument that is no number leaves `needed` empty
            // and is not compared.
            if (done.needed && *done.needed != static_cast<int>(counted)) {
                out.Error(p.file, p.line, p.column, "thread-end",
                          fmt::format("thread_done({}), but {} threads of {} reach thread_done (of the default flow and its WeekStarts)",
                                      *done.needed, counted, s.name));
            }
        }
        for (const TaggedLine& line : s.lines) {
            // Only lines of the week's own file are judged; those from an INCLUDEd file are passed
            // over.
            if (line.afterThreadDone && line.place.file == s.file) {
                out.Error(line.place.file, line.place.line, line.place.column, "day-end",
                          fmt::format("{} \"{}\" comes after thread_done: the day can end before it is read; count the "
                                      "thread done last",
                                      line.isChoice ? "choice" : "line", line.text));
            }
        }
        if (s.threadDone.empty()) out.Error(s.file, 1, 1, "day-end", fmt::format("{} never ends its day (no thread_done)", s.name));
        for (const SourcePlace& p : s.dayEndSets) {
            out.Error(p.file, p.line, p.column, "day-end", "DayEnd is set only by thread_done, once, when the last thread ends");
        }
    }
}

}  // namespace lint
