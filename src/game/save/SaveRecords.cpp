/*
 * Names the numbered records and rotates the two autosaves, storing each as the text SaveFormat
 * makes, in the running engine's preferences.
 */
#include "game/save/SaveRecords.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/save/SaveFormat.h"

#include <fmt/format.h>

namespace game {

std::string SaveRecords::RecordName(std::int32_t n) { return fmt::format("Record{:03}", n); }

void SaveRecords::WriteAutoSave(const GameData& progress) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Error("PlayerController.AutoSave: no engine is running, so there is no preferences store");
        return;
    }
    engine::Prefs& prefs = engine->prefs();
    std::string text = SaveFormat::Encode(progress);
    const std::string record0 = RecordName(0);
    // Record 0 is copied before the next line overwrites it; without one, record 1 stays as it is.
    if (prefs.HasKey(record0)) prefs.SetString(RecordName(1), prefs.GetString(record0));
    prefs.SetString(record0, std::move(text));
}

}  // namespace game
