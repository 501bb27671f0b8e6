#pragma once
// The playthroughs' results together: the summary printed at the end, the JSON report, and the
// line form in which a worker process hands its results to the parent.
#include "Playthrough.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace autoplay {

// One problem and the first playthrough that shows it.
struct Seen {
    std::string level;  // "error", "warning", "missing string", "default picture"
    std::string text;
    std::uint32_t seed = 0;
    std::int32_t language = 0;
    int count = 0;  // playthroughs that show it
};

struct Summary {
    int playthroughs = 0, ended = 0;
    std::int32_t lastWeek = 0, contentEnd = 0;
    std::set<std::int32_t> endingRows, achievements, rooms, lines, posts;
    std::vector<Seen> problems;  // in the order first met
    int errors = 0, missingStrings = 0, defaultPictures = 0, warnings = 0;

    void Add(const PlayResult& result);
    // Non-zero exit status: an error, a missing string or a missing picture was seen.
    bool failed() const { return errors + missingStrings + defaultPictures > 0; }
};

void PrintSummary(std::ostream& out, const Summary& summary, const ContentCensus& census, std::size_t endingRowCount,
                  std::size_t achievementCount);
void WriteJson(std::ostream& out, const Summary& summary, const ContentCensus& census, std::size_t endingRowCount,
               std::size_t achievementCount);

// The line form: one result after another.
void WriteResult(std::ostream& out, const PlayResult& result);
std::vector<PlayResult> ReadResults(std::istream& in);

}  // namespace autoplay
