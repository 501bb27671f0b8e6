#pragma once
// Keeps a liquid moving: the "_Timer" of its image's material is the time since it started, which
// the wave material uses as the phase of its surface.
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace game {

class LiquidMaterialControl : public engine::Component {
public:

protected:
    void Start() override;
    void Update(float dt) override;

private:
    engine::ui::Image* image = nullptr;
    float timer = 0;
};

}  // namespace game
