/*
 * Start looks up the image once; Update keeps adding dt to the timer even when there is no image.
 */
#include "game/screens/week/LiquidMaterialControl.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

void LiquidMaterialControl::Start() { image = gameObject().GetComponent<engine::ui::Image>(); }

void LiquidMaterialControl::Update(float dt) {
    timer += dt;
    if (image) image->SetFloat("_Timer", timer);
}

}  // namespace game
