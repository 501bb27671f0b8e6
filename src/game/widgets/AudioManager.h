#pragma once
// Music and effects. Two sound sources: the music, which changes track with a 60-frame cross-fade
// and plays a list of queued tracks one after another, and the effects (one at a time: a new
// effect cuts the one still playing). Track "X" is the clip at "Audio/X".
//
// Volumes are on or off: 0 is off, and on is passed as 100, which a source clamps to full volume.
#include "engine/audio/AudioSource.h"
#include "game/base/Singleton.h"
#include "game/base/SoundVolumeTarget.h"
#include "game/widgets/SoundEffect.h"

#include <deque>
#include <string>
#include <utility>

namespace engine::audio {
class AudioBackend;
}

namespace game {

class AudioManager : public Singleton<AudioManager>, public SoundVolumeTarget {
public:
    // Steps of each half of the cross-fade, one at the end of every frame.
    static constexpr int kFadeSteps = 30;

    // The sources play on `backend` (none: silent, as when the manager is made on demand).
    explicit AudioManager(engine::audio::AudioBackend* backend = nullptr) : backend_(backend) {}

    engine::audio::AudioSource* BackgroundMusic = nullptr;
    engine::audio::AudioSource* ButtonSound = nullptr;
    std::string MessageBubbleSound = "Audio/MessageBubble";
    std::string ButtonClick = "Audio/ButtonClick";
    std::string RoomMessageSound = "Audio/RoomMessage";
    std::string PushBannerSound = "Audio/PushBanner";
    std::deque<std::pair<std::string, bool>> PlayList;  // (track name, loop), played in order

    // Plays a track now with a cross-fade, unless it is the track already playing.
    void PlayBGM(const std::string& fileName, bool loop, bool cleanPlaylist);
    // Queues a track to play when the music has stopped.
    void AddBGM(const std::string& fileName, bool loop);
    // Stops the music at once; the play list stays.
    void StopBGM();
    void UpdateBGMVolume(float Volume) override;
    void UpdateEffectVolume(float Volume) override;
    // Plays `effect` on the effect source (at the effects volume), cutting the one playing.
    void PlayButtonSound(SoundEffect effect);
    // The cross-fade to `clip` (a resource path; empty: no track), started by PlayBGM.
    engine::Routine FadeInBGM(std::string clip, bool loop);

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    const std::string& EffectClip(SoundEffect effect) const;

    engine::audio::AudioBackend* backend_;
};

}  // namespace game
