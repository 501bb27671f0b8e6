/*
 * Moves and brightens the child dots from the time since the indicator was enabled. OnEnable
 * restarts the wave, and Apply sets places from stored base heights.
 */
#include "game/screens/chat/TypingDots.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace game {

void TypingDots::OnEnable() {
    time_ = 0;
    Apply();
}

void TypingDots::Update(float dt) {
    time_ += dt;
    Apply();
}

void TypingDots::Apply() {
    engine::Object& self = gameObject();
    const std::size_t n = std::min<std::size_t>(self.childCount(), 8);
    // Measured once, before the first offset; a later reading would include the wave.
    if (!measured_) {
        for (std::size_t i = 0; i < n; ++i) baseY_[i] = self.child(i)->rect().anchoredPosition.y;
        measured_ = true;
    }
    constexpr float kTau = 6.2831853f;
    for (std::size_t i = 0; i < n; ++i) {
        engine::Object& dot = *self.child(i);
        // Dot 2 with a delay of 0.15 starts 0.3 seconds late; until then its phase is negative and
        // it rests.
        const float phase = std::fmod(time_ - delay * static_cast<float>(i), period) / period;
        // up and down in the first half of the wave, at rest in the second
        const float wave = phase >= 0 && phase < 0.5f ? std::sin(phase * kTau) : 0.0f;
        dot.rect().anchoredPosition.y = baseY_[i] + lift * wave;
        if (auto* image = dot.GetComponent<engine::ui::Image>()) image->SetAlpha(0.45f + 0.55f * wave);
    }
}

}  // namespace game
