#pragma once
// A stored progress as readable JSON: the fields of the save messages under their own names
// (StroyDay, PostList, SaveTime with its value and scale, maps as lists of key/value entries).
#include "game/data/GameData.h"

#include <string>
#include <string_view>

namespace game::SaveJson {

struct JsonResult {
    bool ok = false;
    std::string text;   // the JSON or the progress
    std::string error;  // what is wrong, when not ok
};

// The JSON of a progress, indented.
JsonResult ToJson(const game::GameData& data);
// The progress of a JSON text as ToJson writes it; unknown names and a map key twice are errors.
bool FromJson(std::string_view json, game::GameData& data, std::string& error);

}  // namespace game::SaveJson
