/*
 * Gives a label its localized text and font-size range for the player's language. Refresh takes
 * the language from the game data, maps its system code to an option number and looks up the row
 * with that number among the template's rows.
 */
#include "game/widgets/TMPTextAdjustment.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerController.h"
#include "game/tables/TableController.h"

#include <array>

namespace game {

namespace {
// The index is the TMPLanguageOptionType value, so the order must match the enum.
constexpr std::array<std::int32_t, 11> kSystemCodes = {41, 10, 40, 22, 23, 15, 14, 30, 34, 28, 36};

// The scene's player controller without making one.
const PlayerController* ScenePlayer() {
    if (const PlayerController* player = PlayerController::Existing()) return player;
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->scene().FindObjectOfType<PlayerController>() : nullptr;
}
}  // namespace

std::map<std::int32_t, TMPParamTank> TMPParamSave::GetData() {
    DataDic.clear();
    for (const TMPParamTank& row : DataList) DataDic[row.LanguageID] = row;
    return DataDic;
}

void TMPParamSave::SaveData(const std::map<std::int32_t, TMPParamTank>& rows) {
    DataList.clear();
    // Only the rows are stored; GetData keys them by LanguageID again, not by this map's key.
    for (const auto& [id, row] : rows) DataList.push_back(TMPParamTank(row));
}

TMPLanguageOptionType TMPTextAdjustment::TranslateSystemToCustom(std::int32_t code) {
    for (std::size_t i = 0; i < kSystemCodes.size(); ++i) {
        if (kSystemCodes[i] == code) return static_cast<TMPLanguageOptionType>(i);
    }
    return TMPLanguageOptionType::English;
}

std::int32_t TMPTextAdjustment::SystemCodeOf(TMPLanguageOptionType option) {
    const auto i = static_cast<std::size_t>(option);
    // A negative option becomes a huge index and so also falls back to 10, English.
    return i < kSystemCodes.size() ? kSystemCodes[i] : 10;
}

void TMPTextAdjustment::Refresh() {
    // Without game data CurrentLanguage keeps its earlier value.
    if (const PlayerController* player = ScenePlayer(); player && player->gameData) CurrentLanguage = player->gameData->Language;
    auto* label = GetComponent<engine::ui::Label>();
    if (!label) return;
    data = m_saver.GetData();
    // Rows are keyed by option, not by system code: code 22 stands at index 3, so it looks for
    // LanguageID 3.
    const auto key = static_cast<std::int32_t>(TranslateSystemToCustom(CurrentLanguage));
    if (m_saver.TextID != 0) {
        if (const TableController* tables = TableController::Instance())
            label->SetText(tables->GetLocaliztionText(m_saver.TextID));
    }
    // The text is set before this test, so a label without automatic sizing is still localized.
    if (!label->enableAutoSizing) return;
    if (auto it = data.find(key); it != data.end()) {
        if (it->second.MinSize > 0) label->fontSizeMin = static_cast<float>(it->second.MinSize);
        if (it->second.MaxSize > 0) label->fontSizeMax = static_cast<float>(it->second.MaxSize);
        label->SetLayoutDirty();
    }
}

}  // namespace game
