/*
 * Joins a fixed folder and a name into a resource path and asks the current engine for it. A
 * missing engine and a missing resource end alike, in a logged error and an empty optional, so
 * callers have one failure to test.
 */
#include "game/tables/ResourcesLoader.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace game {

std::optional<TextAsset> ResourcesLoader::LoadCSV(std::string_view name) {
    engine::Engine* engine = engine::Engine::Current();
    std::string path = std::string(CsvFolder) + std::string(name);
    std::optional<std::string> text;
    if (engine) text = engine->resources().LoadText(path, {".csv", ".txt"});
    if (!text) {
        engine::Log::Error("CSV not found : " + std::string(name));
        return std::nullopt;
    }
    // Keeps the bare name without the folder; TableController puts it in its error messages.
    return TextAsset{std::string(name), std::move(*text)};
}

std::optional<AudioClipResource> ResourcesLoader::LoadAudio(std::string_view filename) {
    engine::Engine* engine = engine::Engine::Current();
    std::string path = std::string(AudioFolder) + std::string(filename);
    std::optional<std::filesystem::path> file;
    // Only the file's location is fetched here, not its contents.
    if (engine) file = engine->resources().Find(path, {".ogg", ".wav", ".mp3", ".flac"});
    if (!file) {
        engine::Log::Error("Audio clip not found : " + std::string(filename));
        return std::nullopt;
    }
    return AudioClipResource{std::move(path), std::move(*file)};
}

}  // namespace game
