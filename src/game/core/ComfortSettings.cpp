/*
 * Reads and writes the comfort choices straight through the engine's preferences and keeps no
 * copy, so a setter's value is what the next getter reads. Store() looks the engine up afresh on
 * each access.
 */
#include "game/core/ComfortSettings.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

namespace game {

namespace {
engine::Prefs* Store() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->prefs() : nullptr;
}
}  // namespace

TextSizeStep ComfortSettings::GetTextSize() {
    const engine::Prefs* prefs = Store();
    const std::int64_t v = prefs ? prefs->GetInt(TextSizeKey, 1) : 1;
    // The range is checked before the cast, so a stored 7 gives Standard and never an unnamed
    // step.
    return v >= 0 && v <= 2 ? static_cast<TextSizeStep>(v) : TextSizeStep::Standard;
}

void ComfortSettings::SetTextSize(TextSizeStep step) {
    if (engine::Prefs* prefs = Store()) prefs->SetInt(TextSizeKey, static_cast<std::int64_t>(step));
}

TextSizeStep ComfortSettings::NextTextSize(TextSizeStep step) {
    // Large is 2, and (2 + 1) % 3 = 0 is Small; this relies on the steps being numbered from 0
    // without gaps.
    return static_cast<TextSizeStep>((static_cast<std::int32_t>(step) + 1) % 3);
}

float ComfortSettings::TextScaleOf(TextSizeStep step) {
    switch (step) {
        case TextSizeStep::Small: return 0.9f;
        case TextSizeStep::Large: return 1.2f;
        case TextSizeStep::Standard: break;
    }
    return 1.0f;
}

bool ComfortSettings::GetReducedMotion() {
    const engine::Prefs* prefs = Store();
    return prefs && prefs->GetInt(ReducedMotionKey, 0) != 0;
}

void ComfortSettings::SetReducedMotion(bool on) {
    if (engine::Prefs* prefs = Store()) prefs->SetInt(ReducedMotionKey, on ? 1 : 0);
}

}  // namespace game
