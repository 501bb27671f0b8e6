/*
 * Plays music and effects through two sources that Awake provides, so Awake must run before
 * anything plays, stops or sets a volume: those calls use the pointers unchecked. PlayBGM starts
 * the FadeInBGM routine, which swaps the track at the quietest point. Update sends queued tracks
 * through PlayBGM too when the music source is idle.
 */
#include "game/widgets/AudioManager.h"

#include "engine/core/Object.h"
#include "game/tables/ResourcesLoader.h"

namespace game {

void AudioManager::Awake() {
    using engine::audio::AudioSource;
    // A source that is already set is kept.
    if (!BackgroundMusic) {
        BackgroundMusic = &gameObject().AddChild("BackgroundMusic").AddComponent<AudioSource>(backend_, AudioSource::Kind::Music);
    }
    if (!ButtonSound) {
        ButtonSound = &gameObject().AddChild("ButtonSound").AddComponent<AudioSource>(backend_, AudioSource::Kind::Effect);
    }
}

void AudioManager::PlayBGM(const std::string& fileName, bool loop, bool cleanPlaylist) {
    if (cleanPlaylist) PlayList.clear();
    const std::optional<AudioClipResource> clip = ResourcesLoader::LoadAudio(fileName);
    const bool playing = BackgroundMusic->isPlaying();
    // A track that gives no clip never differs: playing music goes on, while a silent source still
    // gets the routine, with an empty path.
    const bool differs = clip && clip->path != BackgroundMusic->clip;
    if (differs || !playing) StartRoutine(FadeInBGM(clip ? clip->path : std::string(), loop));
}

void AudioManager::AddBGM(const std::string& fileName, bool loop) { PlayList.emplace_back(fileName, loop); }

void AudioManager::StopBGM() { BackgroundMusic->Stop(); }

void AudioManager::UpdateBGMVolume(float Volume) { BackgroundMusic->SetVolume(Volume); }

void AudioManager::UpdateEffectVolume(float Volume) { ButtonSound->SetVolume(Volume); }

const std::string& AudioManager::EffectClip(SoundEffect effect) const {
    switch (effect) {
        case SoundEffect::MessageBubble: return MessageBubbleSound;
        case SoundEffect::RoomMessage: return RoomMessageSound;
        case SoundEffect::PushBanner: return PushBannerSound;
        case SoundEffect::ButtonClick: break;
    }
    return ButtonClick;
}

void AudioManager::PlayButtonSound(SoundEffect effect) {
    ButtonSound->clip = EffectClip(effect);
    ButtonSound->loop = false;
    ButtonSound->Play();
}

// clip is taken by value so that the string lives in the routine across the waits.
engine::Routine AudioManager::FadeInBGM(std::string clip, bool loop) {
    engine::audio::AudioSource& music = *BackgroundMusic;
    const float v = music.volume();
    // From volume 0.6 each step is 0.02, so after 30 frames the old track is silent and the new
    // one starts.
    const float step = v / kFadeSteps;
    for (int i = 1; i <= kFadeSteps; ++i) {
        co_await engine::EndOfFrame{};
        music.SetVolume(music.volume() - step);
        if (i == kFadeSteps) {
            music.Stop();
            music.clip = clip;
            music.loop = loop;
            music.Play();
        }
    }
    for (int i = 1; i <= kFadeSteps; ++i) {
        co_await engine::EndOfFrame{};
        // The last step sets v itself, so rounding in the additions leaves no drift.
        music.SetVolume(i == kFadeSteps ? v : music.volume() + step);
    }
}

void AudioManager::Update(float) {
    if (BackgroundMusic->isPlaying() || PlayList.empty()) return;
    // A copy, because pop_front destroys the entry.
    auto [name, loop] = PlayList.front();
    PlayList.pop_front();
    PlayBGM(name, loop, false);
}

}  // namespace game
