#pragma once
// One source for each English line: the ink line is the English text. The English column of
// Localization.csv is made from the stories (a mentioned account's name in the line becomes its
// numbered placeholder), and the next free node and text ids of a room are worked out here.
#include "Content.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lint {

// Node ids are 4WWKKNNN (week, thread, line; choices from NNN 101), text ids node + 10,000,000.
inline constexpr std::int32_t kTextIdOffset = 10000000;

// The English cell a line's text id should hold: its text with each mentioned account's English
// name (tag 6, in order) replaced by "{0}", "{1}", ... Nothing when the line has no text id of
// its own; `problem` then says why when it is a fault (a mentioned name not in the text).
std::optional<std::string> EnglishFromLine(const TaggedLine& line, const game::TableController& tables,
                                           std::string* problem = nullptr);

struct TextFix {
    int changed = 0;                       // English cells rewritten
    int added = 0;                         // rows added for text ids the table lacked
    std::vector<std::int32_t> noChinese;   // text ids whose Chinese cell is empty
};

// Rewrites the English column of `csvFile` from the stories (rows it lacks are appended with an
// empty Chinese cell); other rows and cells are kept byte for byte. Returns what changed.
TextFix FixEnglishColumn(const Content& content, const std::filesystem::path& csvFile, std::string* error);

struct NextIds {
    std::int32_t line = 0;    // next free node id for a line of the room's thread
    std::int32_t choice = 0;  // next free node id for a choice
    int thread = 0;           // the thread number (KK) used
};

// The next free ids for `room` in `week`: the room's thread of that week (or a new thread).
NextIds NextFreeIds(const Content& content, int week, std::int32_t room);

}  // namespace lint
