/*
 * Adds a click sound to the button on its own object, if there is one, when the component starts.
 */
#include "game/framework/widgets/UIButtonSound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/widgets/AudioManager.h"

namespace game {

void UIButtonSound::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.AddListener([] {
        // The manager is looked up at each click, and a click without one stays silent.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound(SoundEffect::ButtonClick);
    });
}

}  // namespace game
