#pragma once
// One stored progress: the bytes of a GameData message (proto/save.proto), and the Base64 text of
// those bytes that the preferences keys hold.
#include "game/data/GameData.h"

#include <optional>
#include <string>
#include <string_view>

namespace game::SaveFormat {

// A decoded progress, or why there is none.
struct ReadResult {
    std::optional<GameData> data;
    std::string error;  // set when data is absent, e.g. "the bytes end in the middle of a field"
};

// The bytes of one progress (ProgressWriter.h, fast enough for every frame).
std::string WriteBytes(const GameData& data);
// The same bytes made the slow way, through the generated messages (GameDataMapping.h): the
// reference the fast writer is held to.
std::string WriteBytesThroughMessages(const GameData& data);
// Nothing on truncated or malformed bytes, a known field with the wrong wire type, a map with a
// key twice, or a date-time that does not exist.
ReadResult ReadBytes(std::string_view bytes);

// Base64 of WriteBytes.
std::string Encode(const GameData& data);
// ReadBytes of the Base64 text; a text that is not Base64 gives nothing.
ReadResult Decode(std::string_view text);

}  // namespace game::SaveFormat
