#pragma once
// The fast writer of a progress's bytes, for the save of every frame. It writes straight from the
// records, with the field numbers of the generated messages, the bytes that building the messages
// of proto/save.proto (GameDataMapping.h) and serializing them would give: the same rules, the
// same order. The tests and the fuzz target hold the two writers to the same bytes.
#include "game/data/GameData.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace game::ProgressWriter {

struct Bytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// The bytes of the GameData message of `data`.
Bytes Write(const GameData& data);

}  // namespace game::ProgressWriter
