#pragma once
// The store of the current game: the player's progress under the preferences key "Save", as the
// Base64 text of one GameData message (SaveFormat.h), and the download flag "DownloadAsset".
// Static; it reaches the preferences store through the running engine. Without an engine every
// operation logs an error and finds nothing.
#include "game/data/GameData.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveSystem {
public:
    static inline const std::string SaveName = "Save";
    static inline const std::string DownloadFlagName = "DownloadAsset";
    // Prefix of the key that keeps a "Save" no game could read, followed by the time it was found.
    static inline const std::string UnreadableSaveName = "SaveUnreadable";

    SaveSystem() = delete;

    // Stamps data.SaveTime with the current local time, encodes data and stores it under "Save".
    static void SaveGame(GameData& data);
    // The progress under "Save"; nothing when there is none, the text is empty or it does not
    // decode. A "Save" that does not decode is first copied to a key of its own
    // ("SaveUnreadable" + the time), so that the new game's first save cannot destroy it, and an
    // error names that key.
    static std::optional<GameData> LoadSave();
    // Base64 text to progress; nothing when the text is not Base64 or the bytes are not a
    // progress message.
    static std::optional<GameData> DeserializeSaveData(std::string_view dataString);
    // Progress to Base64 text, SaveTime as it stands.
    static std::string SerializeSaveData(const GameData& data);

    // Whether "Save" exists.
    static bool IsRecord();
    // Deletes "Save"; the records, "RecordMax" and the achievements stay.
    static void RemoveRecord();

    static bool GetDownloadState();
    static void SetDowloadState(bool isDownload);
};

}  // namespace game
