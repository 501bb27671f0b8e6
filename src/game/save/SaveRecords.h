#pragma once
// The numbered save records: "Record000", "Record001", ... Records 0 and 1 are the autosaves made
// at the start of each story week (record 0 the latest, record 1 the one before); manual records
// start at 2, and "RecordMax" is the highest manual record number handed out.
#include "game/data/GameData.h"

#include <cstdint>
#include <string>

namespace game {

class SaveRecords {
public:
    static inline const std::string RecordMaxName = "RecordMax";

    SaveRecords() = delete;

    // "Record" followed by n in at least three digits: Record000, Record012, Record1234.
    static std::string RecordName(std::int32_t n);

    // The autosave's writes: encode `progress` (SaveTime as it stands), move record 0 (if any) to
    // record 1, and store the new text as record 0.
    static void WriteAutoSave(const GameData& progress);
};

}  // namespace game
