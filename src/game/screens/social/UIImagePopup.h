#pragma once
// A chat picture enlarged (screen tag ImagePopup): the picture grows out of the tapped message
// into its place over 15 frames while it and the backdrop fade in. The back key or a tap on the
// backdrop closes it. Parts: Background (image and button), MessageImage.
#include "engine/core/RectTransform.h"
#include "game/framework/UIControllerBasic.h"

namespace engine::ui {
class Image;
}

namespace game {

class ScreenParts;

class UIImagePopup : public UIControllerBasic {
public:
    static constexpr int kOpeningFrames = 15;
    static constexpr float kStartScale = 0.5f;
    static constexpr engine::Vec2 kStartOffset{256, 256};

    using UIControllerBasic::Show;
    void Show(const engine::ui::Image& from);
    engine::Routine ShowAnimation(engine::Vec2 from);

    void Bind(const ScreenParts& parts);

private:
    engine::ui::Image* Background = nullptr;
    engine::ui::Image* MessageImage = nullptr;
    engine::Vec2 Origin;
    bool init = false;
};

}  // namespace game
