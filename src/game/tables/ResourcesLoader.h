#pragma once
// Loads the game's table texts and sound clips through the running engine's resource loader.
#include "game/tables/TextAsset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A sound clip found under "Audio/": its resource path and its file. The audio layer opens the
// file; until then this is the clip as the game knows it.
struct AudioClipResource {
    std::string path;  // "Audio/" + name
    std::filesystem::path file;
};

class ResourcesLoader {
public:
    ResourcesLoader() = delete;

    static constexpr std::string_view CsvFolder = "CSV/";
    static constexpr std::string_view AudioFolder = "Audio/";

    // The text of the table "CSV/" + name. When it does not exist, logs "CSV not found : " + name
    // and gives nothing.
    static std::optional<TextAsset> LoadCSV(std::string_view name);
    // The clip "Audio/" + filename. When it does not exist, logs an error naming the clip and
    // gives nothing.
    static std::optional<AudioClipResource> LoadAudio(std::string_view filename);
};

}  // namespace game
