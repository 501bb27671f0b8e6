#pragma once
// The fast writer of a progress's bytes, for the save of every frame. It writes straight from the
// records, with the field numbers of the generated messages, the bytes that building the messages
// of proto/save.proto (GameDataMapping.h) and serializing them would give: the same rules, the
// same order. The tests and the fuzz target hold the two writers to the same bytes.
#include "game/core/GameData.h"

#include <string>

namespace game::ProgressWriter {

// Appends the bytes of the GameData message of `data` to `out`.
void Write(const GameData& data, std::string& out);

}  // namespace game::ProgressWriter
