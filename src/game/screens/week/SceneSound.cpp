/*
 * Plays its clip once on the shared ButtonSound source, replacing the clip set there; without
 * manager, source or clip it does nothing.
 */
#include "game/screens/week/SceneSound.h"

#include "engine/audio/AudioSource.h"
#include "game/widgets/AudioManager.h"

namespace game {

void SceneSound::OnEnable() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || !audio->ButtonSound || clip.empty()) return;
    audio->ButtonSound->clip = clip;
    audio->ButtonSound->loop = false;
    audio->ButtonSound->Play();
}

}  // namespace game
