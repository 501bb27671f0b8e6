/*
 * Shows a picture enlarged by borrowing the sprite of a tapped image and animating it into the
 * popup's own picture. Show records the resting place, copies the sprite and starts ShowAnimation,
 * which moves, scales and fades the same MessageImage over a fixed number of frames. Bind must
 * come first, as Show uses the image pointers unchecked.
 */
#include "game/screens/social/UIImagePopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "game/core/ComfortSettings.h"
#include "game/widgets/ScreenParts.h"

#include <algorithm>

namespace game {

void UIImagePopup::Bind(const ScreenParts& parts) {
    Background = &parts.Get<engine::ui::Image>("Background");
    MessageImage = &parts.Get<engine::ui::Image>("MessageImage");
    if (auto* close = parts.Find<engine::ui::Button>("Background")) close->onClick.AddListener([this] { Close(); });
}

void UIImagePopup::Show(const engine::ui::Image& from) {
    // The resting place is read once, before the first animation moves the picture. Reading it on
    // a later opening could take a point in mid-flight as the target.
    if (!init) {
        Origin = engine::ui::GetWorldPosition(MessageImage->gameObject());
        init = true;
    }
    UIControllerBasic::Show();
    MessageImage->sprite = from.sprite;
    MessageImage->preserveAspect = true;
    if (gameObject().activeInHierarchy()) StartRoutine(ShowAnimation(engine::ui::GetWorldPosition(from.gameObject())));
}

engine::Routine UIImagePopup::ShowAnimation(engine::Vec2 from) {
    // Each opening fades in from transparent to the colour's full alpha, so a second opening looks
    // like the first.
    Background->color.a = 0;
    MessageImage->color.a = 0;
    engine::Object& picture = MessageImage->gameObject();
    // With reduced motion the picture fades in where it ends, without the flight and the zoom.
    const bool still = ComfortSettings::GetReducedMotion();
    const float startScale = still ? 1.0f : kStartScale;
    picture.rect().localScale = {startScale, startScale};
    const engine::Vec2 start = still ? Origin : from + kStartOffset;
    engine::ui::SetWorldPosition(picture, start);
    co_await engine::EndOfFrame{};
    for (int i = 0; i < kOpeningFrames; ++i) {
        Background->color.a = std::min(1.0f, Background->color.a + 0.1f);
        MessageImage->color.a = std::min(1.0f, MessageImage->color.a + 0.1f);
        const float t = static_cast<float>(i) / kOpeningFrames;
        engine::ui::SetWorldPosition(picture, Origin * t + start * (1 - t));
        // t runs from 0 to 14/15, so the loop stops just short of the end and the lines after it
        // set the exact scale and place. From a start scale of 0.5, frame 6 has t = 0.4 and s =
        // 0.3 + 0.4 = 0.7.
        const float s = startScale * (1 - t) + t;
        picture.rect().localScale = {s, s};
        co_await engine::EndOfFrame{};
    }
    picture.rect().localScale = {1, 1};
    engine::ui::SetWorldPosition(picture, Origin);
}

}  // namespace game
