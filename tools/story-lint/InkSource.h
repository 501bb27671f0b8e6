#pragma once
// A week's ink source as the linter sees it: every line and choice with its tags and its place in
// the file, the variables it declares (INCLUDEd files too), its knots and stitches, its file-level
// tags and where it counts a thread done or sets DayEnd. The reading is line by line, as writers
// lay out the weeks (one line or choice per source line); it does not replace the ink compiler.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lint {

struct SourcePlace {
    std::filesystem::path file;
    int line = 0;
    int column = 0;
};

struct TaggedLine {
    SourcePlace place;
    std::string text;                // the line's text (a choice: what the player picks), trimmed
    std::vector<std::string> tags;   // each without its "#", trimmed
    std::vector<int> tagColumns;     // 1-based column of each tag's "#"
    bool isChoice = false;
    bool hasBrackets = false;        // a choice whose text holds "[" or "]"
    std::string knot;                // the knot it is in ("" before the first knot)
    // A choice: the room (tag 7) of the line before its set, and that line; nothing when the set
    // opens its knot.
    std::optional<std::string> roomBefore;
    int roomBeforeLine = 0;
    bool afterWait = false;          // an earlier line of the knot waits on story variables
    bool afterThreadDone = false;    // it follows its thread's thread_done in the same branch
};

struct VarDecl {
    enum class Type { Int, Bool, Other };
    std::string name;
    Type type = Type::Other;
    std::string value;
    SourcePlace place;
};

struct FileTag {
    std::string text;
    SourcePlace place;
};

struct ThreadDone {
    std::string knot;
    std::optional<int> needed;  // the argument, when it is a number
    bool afterWait = false;
    SourcePlace place;
};

struct StorySource {
    std::string name;  // "Week01"
    int week = 0;      // from the name
    std::filesystem::path file;
    std::vector<TaggedLine> lines;
    std::map<std::string, VarDecl> vars;
    std::set<std::string> knots;  // knot names and "knot.stitch" paths
    std::set<std::string> functions;
    // knot -> the knots its diverts and tunnels go to (stitch paths cut to their knot).
    std::map<std::string, std::set<std::string>> diverts;
    std::vector<FileTag> fileTags;
    std::vector<ThreadDone> threadDone;
    std::vector<SourcePlace> dayEndSets;  // DayEnd written outside the shared thread_done
    std::optional<std::string> startKnot;  // where the default flow goes first
    SourcePlace startPlace;
    std::vector<std::string> problems;     // files that could not be read
};

// Reads `file` and the files it INCLUDEs (relative to its folder). Files already read by this
// call are not read again.
StorySource ReadInkSource(const std::filesystem::path& file);

// The week stories under `contentDir`: files named Week*.ink, in name order.
std::vector<std::filesystem::path> FindWeekSources(const std::filesystem::path& contentDir);

}  // namespace lint
