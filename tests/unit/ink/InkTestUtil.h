#pragma once
#include "ink/Story.h"

#include <memory>
#include <string>
#include <vector>

namespace inktest {

std::string ReadFixture(const std::string& name); // e.g. "basics.json"

// A story (EXTERNAL fallbacks on) with an error handler that records what it receives.
struct Played {
    std::string json;
    std::unique_ptr<ink::Story> story;
    std::vector<std::string> errors, warnings;
    // Moves the whole state through JSON into a fresh story object.
    void RoundTrip();
};
std::unique_ptr<Played> Load(const std::string& fixture);

// Continues while the story can: "L text" per line, "# tag" per tag, then "C i text" and
// "CT tag" per choice. With roundTrip the state goes through JSON into a fresh story object
// before every continue.
std::string PlayAll(Played& p, bool roundTrip = false);
// Plays to the end, always taking choice `pick` mod the number of choices ("> i" records).
std::string PlayThrough(Played& p, int pick, bool roundTrip = false);

} // namespace inktest
