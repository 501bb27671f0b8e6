#pragma once
// The chat rooms (GameData.MessageList) and the story state (GameData.StorySaveData) in the
// stored form; part of the mapping of GameDataMapping.h.
#include "game/core/GameData.h"
#include "game/save/proto/save.pb.h"

#include <string>

namespace game::SaveMapping {

// Fields 20 and 21 of the progress.
void WriteStory(const GameData& data, velmora::save::GameData& out);
bool ReadStory(const velmora::save::GameData& in, GameData& data, std::string& error);

}  // namespace game::SaveMapping
