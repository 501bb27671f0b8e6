/*
 * Adds a click listener to the Button on the same object at start; without that Button nothing is
 * hooked up.
 */
#include "game/widgets/UIButtonSound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/widgets/AudioManager.h"

namespace game {

void UIButtonSound::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.AddListener([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound(SoundEffect::ButtonClick);
    });
}

}  // namespace game
