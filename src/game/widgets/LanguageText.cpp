/*
 * Picks the text for the current language and puts it on the label of the same object.
 */
#include "game/widgets/LanguageText.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/base/LanguageCode.h"
#include "game/core/PlayerController.h"

namespace game {

// Without an engine the answer is English; without game data the device decides, and a device
// language other than ChineseTraditional gives English.
std::int32_t LanguageText::CurrentLanguage() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return LanguageCode::English;
    // the manager once it has been reached; the scene is searched only before that
    const PlayerController* player = PlayerController::Existing();
    if (!player) player = engine->scene().FindObjectOfType<PlayerController>();
    if (player && player->gameData)
        return player->gameData->Language;
    return engine->platform().Language() == LanguageCode::ChineseTraditional ? LanguageCode::ChineseTraditional : LanguageCode::English;
}

void LanguageText::Refresh() {
    auto* label = GetComponent<engine::ui::Label>();
    if (!label || texts.empty()) return;
    auto it = texts.find(CurrentLanguage());
    // With only English and ChineseTraditional texts, a player of another language sees English;
    // without English, the text with the lowest code is shown.
    if (it == texts.end()) it = texts.find(LanguageCode::English);
    if (it == texts.end()) it = texts.begin();
    label->SetText(it->second);
}

}  // namespace game
