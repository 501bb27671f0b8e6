#pragma once
// A label of a scene whose words are a row of the Localization table, in the player's language:
// {"type": "SceneText", "id": 10301}. The text is set each time the label becomes active, so a
// language changed in the settings shows at the next opening.
#include "engine/core/Component.h"

#include <cstdint>

namespace game {

class SceneText : public engine::Component {
public:
    std::int32_t id = 0;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
