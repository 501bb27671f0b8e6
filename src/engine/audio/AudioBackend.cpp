/*
 * Plays sounds on voices, the integer ids that CreateVoice hands out. One backend only records
 * each request and works out from the engine clock whether the clip would still be running; the
 * other drives SDL_mixer. There a voice owns its loaded clip, which stays in memory after the
 * sound ends, until the next Play, ReleaseVoice or the destructor frees it. Open has to succeed
 * first: before that, Play, Stop and SetVolume do nothing.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine::audio {

int NullAudioBackend::CreateVoice(bool music) {
    voices_[next_].music = music;
    return next_++;
}

void NullAudioBackend::Play(int voice, const std::filesystem::path& file, float length, bool loop, float volume) {
    Voice& v = voices_[voice];
    v.playing = true;
    v.loop = loop;
    v.start = time_.realtime;
    v.length = length;
    v.volume = volume;
    v.file = file;
}

void NullAudioBackend::Stop(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = false;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

// A looping clip plays until Stop. Otherwise the unscaled clock decides: a 2 second clip started
// at realtime 10 is playing up to, but not at, 12. A clip of length 0 (unknown) is over at once.
bool NullAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return false;
    if (it->second.loop) return true;
    return time_.realtime - it->second.start < it->second.length;
}

std::filesystem::path NullAudioBackend::lastFile(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? std::filesystem::path{} : it->second.file;
}

float NullAudioBackend::volume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The clips go while the mixer is still open, because Free first halts the channel or the
    // music that uses them.
    for (auto& [_, v] : voices_) Free(v);
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        // Undoes the SDL_InitSubSystem above; the destructor does so only when open_ is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    return true;
}

int MixerAudioBackend::CreateVoice(bool music) {
    Voice v;
    v.music = music;
    if (!music) {
        v.channel = nextChannel_++;
        // An argument of -1 only asks how many channels there are. With 8 channels, the ninth
        // effect voice gets channel 8 and nextChannel_ becomes 9, so the mixer grows to 13 and the
        // next four voices need no further growth.
        if (Mix_AllocateChannels(-1) < nextChannel_) Mix_AllocateChannels(nextChannel_ + 4);
    }
    voices_[next_] = v;
    return next_++;
}

void MixerAudioBackend::Free(Voice& v) {
    // Playback is halted before the memory is released, so the mixer does not go on reading a
    // freed clip. Clearing the pointer at the end makes a second call do nothing.
    if (!v.clip) return;
    if (v.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(static_cast<Mix_Music*>(v.clip));
    } else {
        Mix_HaltChannel(v.channel);
        Mix_FreeChunk(static_cast<Mix_Chunk*>(v.clip));
    }
    v.clip = nullptr;
}

void MixerAudioBackend::ReleaseVoice(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        Free(it->second);
        voices_.erase(it);
    }
}

void MixerAudioBackend::Play(int voice, const std::filesystem::path& file, float, bool loop, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !open_) return;
    Voice& v = it->second;
    // The old clip goes before the new one is loaded, so after a failed load the voice is silent
    // and holds no clip.
    Free(v);
    // Adding 0.5 rounds to the nearest level: a volume of 0.7 gives 0.7 * 128 + 0.5 = 90.1, so 90.
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    if (v.music) {
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) {
            Log::Warning("Cannot play the music " + file.string() + ": " + Mix_GetError());
            return;
        }
        v.clip = m;
        Mix_VolumeMusic(level);
        Mix_PlayMusic(m, loop ? -1 : 1);
    } else {
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c) {
            Log::Warning("Cannot play the sound " + file.string() + ": " + Mix_GetError());
            return;
        }
        v.clip = c;
        Mix_Volume(v.channel, level);
        // Here the count means extra repeats, so 0 plays the sound once; Mix_PlayMusic above
        // counts whole plays and takes 1 for the same. In both, -1 loops without end.
        Mix_PlayChannel(v.channel, c, loop ? -1 : 0);
    }
}

void MixerAudioBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !open_) return;
    if (it->second.music) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(it->second.channel);
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !open_) return;
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    if (it->second.music) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(it->second.channel, level);
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    // Without the clip test, a music voice that has loaded nothing would answer for whatever the
    // shared music stream is playing.
    if (it == voices_.end() || !open_ || !it->second.clip) return false;
    return it->second.music ? Mix_PlayingMusic() != 0 : Mix_Playing(it->second.channel) != 0;
}

}  // namespace engine::audio
