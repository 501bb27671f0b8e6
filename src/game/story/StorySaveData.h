#pragma once
// The story's share of the saved progress: the runtime's whole state (every flow), the watched
// story variables, which carry over from one week's story to the next, and the week's pending
// interaction triggers. The story manager owns it and updates it in place; GameData holds the
// same object.
#include "game/story/StoryEnums.h"
#include "game/base/OrderedMap.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace game {

// (kind, id) of an interaction trigger: a story path hung on a like, a vote or a post.
using InteractionKey = std::pair<SideFlow, std::int32_t>;

struct StorySaveData {
    std::int32_t CurrentWeek = 0;  // the story's "Week" variable; nothing reads it back
    // The week's interaction triggers still to fire, (kind, id) -> path; made by StartFromHead,
    // losing an entry as one fires, and saved with the rest, so a restored game answers a like
    // or a vote as the running one would. Absent after restoring an older save that did not
    // store them (none fires until the next week). Ordered by kind, then id.
    std::optional<std::map<InteractionKey, std::string>> InteractionTriggerDict;
    // Watched variables by name, in the order first stored (the saved form keeps this order).
    // The boolean map also holds the to-do and dating-app result variables. An empty map and an
    // absent one mean the same.
    OrderedMap<std::string, bool> InkBooleanVariableDict;
    OrderedMap<std::string, std::int32_t> InkIntegerVariableDict;
    std::optional<std::string> StoryJson;  // the runtime's whole state as text
};

}  // namespace game
