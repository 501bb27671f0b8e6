#pragma once
// A sound of a scene, played on the game's effect source (so the player's sound setting holds)
// each time its object becomes active: the scene's timelines switch such objects on at the
// moment of the sound ({"type": "SceneSound", "clip": "Audio/CoinDrop"}).
#include "engine/core/Component.h"

#include <string>

namespace game {

class SceneSound : public engine::Component {
public:
    std::string clip;

protected:
    void OnEnable() override;
};

}  // namespace game
