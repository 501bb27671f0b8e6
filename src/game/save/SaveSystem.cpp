/*
 * Keeps the current progress and the download flag as text in the preferences. Operations on the
 * store get it from one helper, which logs and returns null when no engine runs, so callers test
 * the pointer first. Loading decodes the text and, if that fails, puts a copy aside before
 * returning nothing. The two conversion methods touch no store.
 */
#include "game/save/SaveSystem.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/save/SaveFormat.h"

#include <fmt/format.h>

#include <cctype>

namespace game {

namespace {

engine::Prefs* Store(std::string_view operation) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Error(fmt::format("SaveSystem.{}: no engine is running, so there is no preferences store",
                                       operation));
        return nullptr;
    }
    return &engine->prefs();
}

// A key of its own for an unreadable "Save": "SaveUnreadable" and the local time, e.g.
// SaveUnreadable20261223-035247; a key already holding the same text is used again.
std::string KeepUnreadable(engine::Prefs& prefs, const std::string& text) {
    // Comparing sizes first spares reading texts that cannot match. Reusing a matching key means
    // that loading the same unreadable text many times leaves one copy, not one per load.
    for (const auto& [key, size] : prefs.Keys()) {
        if (key.starts_with(SaveSystem::UnreadableSaveName) && size == text.size() && prefs.GetString(key) == text)
            return key;
    }
    const DateTime now = DateTime::Now();
    const std::string base = fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}", SaveSystem::UnreadableSaveName,
                                         now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string key = base;
    // Two different texts kept within the same second would share a name, so suffixes are tried
    // until a key is free: base, base-2, base-3.
    for (int n = 2; prefs.HasKey(key); ++n) key = fmt::format("{}-{}", base, n);
    prefs.SetString(key, text);
    return key;
}

}  // namespace

void SaveSystem::SaveGame(GameData& data) {
    // The stamp goes in before encoding so that the stored text carries it; the caller's object
    // changes even when there is no store.
    data.SaveTime = DateTime::Now();
    if (engine::Prefs* prefs = Store("SaveGame")) prefs->SetString(SaveName, SaveFormat::Encode(data));
}

std::optional<GameData> SaveSystem::LoadSave() {
    engine::Prefs* prefs = Store("LoadSave");
    if (!prefs || !prefs->HasKey(SaveName)) return std::nullopt;
    const std::string text = prefs->GetString(SaveName);
    if (text.empty()) return std::nullopt;
    SaveFormat::ReadResult result = SaveFormat::Decode(text);
    if (result.data) return std::move(result.data);
    const std::string kept = KeepUnreadable(*prefs, text);
    engine::Log::Error(fmt::format("The saved game \"{}\" cannot be read ({}); a new game starts. Its text is kept "
                                   "under \"{}\" in {}",
                                   SaveName, result.error, kept, prefs->file().string()));
    return std::nullopt;
}

// The reason for a failure is dropped; the caller sees just an empty result.
std::optional<GameData> SaveSystem::DeserializeSaveData(std::string_view dataString) {
    return SaveFormat::Decode(dataString).data;
}

std::string SaveSystem::SerializeSaveData(const GameData& data) { return SaveFormat::Encode(data); }

bool SaveSystem::IsRecord() {
    engine::Prefs* prefs = Store("IsRecord");
    return prefs && prefs->HasKey(SaveName);
}

void SaveSystem::RemoveRecord() {
    if (engine::Prefs* prefs = Store("RemoveRecord")) prefs->DeleteKey(SaveName);
}

bool SaveSystem::GetDownloadState() {
    engine::Prefs* prefs = Store("GetDownloadState");
    if (!prefs || !prefs->HasKey(DownloadFlagName)) return false;
    // The truth value of the text: "True" or "False", in any letter case.
    std::string text = prefs->GetString(DownloadFlagName);
    // tolower needs a value in the range of unsigned char, hence the inner cast for characters
    // that are negative as char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

void SaveSystem::SetDowloadState(bool isDownload) {
    if (engine::Prefs* prefs = Store("SetDowloadState")) prefs->SetString(DownloadFlagName, isDownload ? "True" : "False");
}

}  // namespace game
