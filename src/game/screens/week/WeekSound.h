#pragma once
// The week screens' own effects (a page turn, a swipe, a match chime) are sound sources in their
// templates; they play at the player's effect setting, like the button sounds.
namespace engine::audio {
class AudioSource;
}

namespace game {

// Plays `source` once, silent when the player has turned the effects off; no source, no sound.
void PlayWeekEffect(engine::audio::AudioSource* source);

}  // namespace game
