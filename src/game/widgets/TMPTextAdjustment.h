#pragma once
// Per-language text sizing for a rich-text label: each time the label becomes active (and on
// ReEnable, after the player switched the language) it can show a localized text by id, and it
// sets the label's automatic font-size range from a small per-language table kept in the template.
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

enum class TMPLanguageOptionType : std::int32_t {
    Chinese = 0,
    English = 1,
    ChineseSimplified = 2,
    Japanese = 3,
    Korean = 4,
    German = 5,
    French = 6,
    Russian = 7,
    Spanish = 8,
    Portuguese = 9,
    Thai = 10,
};

// One row of the table: the size range for one language; 0 leaves the label's own value.
struct TMPParamTank {
    std::int32_t LanguageID = 0;
    std::int32_t MinSize = 0;
    std::int32_t MaxSize = 0;
    TMPParamTank() = default;
    TMPParamTank(const TMPParamTank&) = default;
    TMPParamTank& operator=(const TMPParamTank&) = default;
};

struct TMPParamSave {
    std::vector<TMPParamTank> DataList;
    std::int32_t TextID = 0;  // 0 keeps the label's text
    std::map<std::int32_t, TMPParamTank> DataDic;

    // DataDic afresh from DataList, by LanguageID (a later row wins).
    std::map<std::int32_t, TMPParamTank> GetData();
    // DataList from a map, in the map's order (for tools that edit templates).
    void SaveData(const std::map<std::int32_t, TMPParamTank>& data);
};

class TMPTextAdjustment : public engine::Component {
public:
    TMPLanguageOptionType Language = TMPLanguageOptionType::English;  // template setting only
    TMPParamSave m_saver;
    std::map<std::int32_t, TMPParamTank> data;
    std::int32_t CurrentLanguage = 10;

    void ReEnable() { Refresh(); }
    // The option of a system-language code. A code outside the table gives English.
    static TMPLanguageOptionType TranslateSystemToCustom(std::int32_t code);
    // The system-language code of an option.
    static std::int32_t SystemCodeOf(TMPLanguageOptionType option);

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace game
