#pragma once
// The mapping between the player's progress (GameData and everything in it) and the generated
// messages of proto/save.proto: the only code that knows both shapes.
//
// Writing follows the stored form's rules: 0, false and an enumeration's 0 are left out; a string
// is left out only when absent (the empty text is written); an embedded message is written when
// present; the date-time is always written, in the largest unit that divides it exactly; a map
// entry always carries its key and its value (only an absent string value is left out).
//
// Reading starts from each record's parameterless constructor and applies the fields present, so a
// field left out keeps the constructor's value and repeated fields are appended to the lists the
// constructor made.
#include "game/base/DateTime.h"
#include "game/data/GameData.h"
#include "game/save/proto/save.pb.h"

#include <string>

namespace game::SaveMapping {

void ToMessage(const GameData& data, velmora::save::GameData& out);
// False when the message holds something a progress cannot (a map with a key twice, a date-time
// in an unknown unit); `error` then says what and where, e.g. "PostList[3].IsCommentLike: key 5
// twice".
bool FromMessage(const velmora::save::GameData& in, GameData& data, std::string& error);

// A date-time as stored: the span from 1970 in the largest unit that divides it exactly
// (velmora::save::DateTime::Scale), or the smallest/largest marker.
struct StoredTime {
    std::int64_t value = 0;
    std::int32_t scale = 0;
};
StoredTime ToStoredTime(DateTime time);

void ToMessage(DateTime time, velmora::save::DateTime& out);
bool FromMessage(const velmora::save::DateTime& in, DateTime& time, std::string& error);

}  // namespace game::SaveMapping
