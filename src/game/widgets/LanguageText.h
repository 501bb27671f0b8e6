#pragma once
// A label's own text in each of the game's languages, kept in the template
// ({"type": "LanguageText", "texts": {"10": "Messages", "41": "訊息"}}): the text of the player's
// language (GameData.Language; the device's before a game exists) is shown each time the label
// becomes active and on Refresh. For the few words of the screens' chrome that are not table texts.
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

class LanguageText : public engine::Component {
public:
    std::map<std::int32_t, std::string> texts;  // by language code

    void Refresh();
    // The player's language: GameData.Language, else the device's.
    static std::int32_t CurrentLanguage();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
