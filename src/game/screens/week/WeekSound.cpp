/*
 * Sets a source's volume to 0 or 1 by the player's effect setting, then plays it; without game
 * data it is 1.
 */
#include "game/screens/week/WeekSound.h"

#include "engine/audio/AudioSource.h"
#include "game/core/PlayerController.h"

namespace game {

void PlayWeekEffect(engine::audio::AudioSource* source) {
    if (!source) return;
    const PlayerController* player = PlayerController::Instance();
    source->SetVolume(player && player->gameData && !player->GetSoundEffect() ? 0.0f : 1.0f);
    source->Play();
}

}  // namespace game
