#pragma once
// What the game controller needs of the audio manager at start-up: the volumes of the music and
// the effect sources (100 is full volume; a source clamps to 0..1). The audio manager implements it
// and registers itself with GameController::SetSoundVolumeTarget.
namespace game {

class SoundVolumeTarget {
public:
    virtual ~SoundVolumeTarget() = default;
    virtual void UpdateBGMVolume(float Volume) = 0;
    virtual void UpdateEffectVolume(float Volume) = 0;
};

}  // namespace game
