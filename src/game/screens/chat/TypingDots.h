#pragma once
// The dots of the typing indicator: each child of the object bobs up and brightens in turn, a
// wave that runs left to right while the indicator shows.
#include "engine/core/Component.h"

namespace game {

class TypingDots : public engine::Component {
public:
    float period = 0.9f;   // seconds of one wave
    float lift = 10;       // canvas units a dot rises at the top of the wave
    float delay = 0.15f;   // seconds between neighbouring dots

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void Apply();
    float time_ = 0;
    float baseY_[8] = {};
    bool measured_ = false;
};

}  // namespace game
