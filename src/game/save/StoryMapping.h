#pragma once
// The chat rooms (GameData.MessageList) and the story state (GameData.StorySaveData) in the
// stored form; part of the mapping of GameDataMapping.h.
#include "game/data/GameData.h"
#include "game/save/proto/save.pb.h"

#include <memory>
#include <string>
#include <string_view>

namespace game::SaveMapping {

// Fields 20 and 21 of the progress.
void WriteStory(const GameData& data, velmora::save::GameData& out);
bool ReadStory(const velmora::save::GameData& in, GameData& data, std::string& error);

// The story state alone in its stored form (a StorySaveData message), as Base64 text: how the
// story console keeps a story under a key of its own.
std::string EncodeStorySave(const StorySaveData& story);
// Nothing when the text is not Base64 or the bytes are not a story state.
std::shared_ptr<StorySaveData> DecodeStorySave(std::string_view text);

}  // namespace game::SaveMapping
