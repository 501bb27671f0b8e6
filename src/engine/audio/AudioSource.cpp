/*
 * Play and PlayOneShot both go through PlayFile, which finds the file, checks its header and hands
 * it to the backend with its length. The backend voice is created by the first clip that passes
 * these checks and then reused; until then voice_ is -1. A volume set earlier is kept in volume_
 * and goes along with the clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine::audio {

AudioSource::~AudioSource() {
    if (backend_ && voice_ >= 0) backend_->ReleaseVoice(voice_);
}

void AudioSource::SetBackend(AudioBackend* backend) {
    // A voice id means something only to the backend that gave it out, so it is released there and
    // the next play asks the new backend for one.
    if (backend_ && voice_ >= 0) backend_->ReleaseVoice(voice_);
    backend_ = backend;
    voice_ = -1;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (backend_ && voice_ >= 0) backend_->SetVolume(voice_, volume_);
}

void AudioSource::Play() { PlayFile(clip, loop); }

void AudioSource::PlayOneShot(const std::string& clipPath) { PlayFile(clipPath, false); }

void AudioSource::PlayFile(const std::string& path, bool looping) {
    if (!backend_ || path.empty()) return;
    auto file = engine().resources().Find(path, {".ogg", ".wav", ".mp3"});
    if (!file) {
        Log::Warning(ToString() + ": no such sound clip: " + path);
        return;
    }
    // A missing or refused clip returns before the backend is touched, so a sound already playing
    // on this source goes on.
    const media::ClipHeader header = ReadClipFile(*file);
    if (!header.error.empty()) {
        Log::Warning(ToString() + ": the sound clip " + path + " (" + file->string() + ") is refused: " + header.error);
        return;
    }
    if (voice_ < 0) voice_ = backend_->CreateVoice(kind_ == Kind::Music);
    length_ = header.seconds.value_or(0.0f);
    backend_->Play(voice_, *file, length_, looping, volume_);
}

void AudioSource::Stop() {
    if (backend_ && voice_ >= 0) backend_->Stop(voice_);
}

bool AudioSource::isPlaying() const { return backend_ && voice_ >= 0 && backend_->IsPlaying(voice_); }

}  // namespace engine::audio
