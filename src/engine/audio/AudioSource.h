#pragma once
// A sound source: plays one clip (a resource path such as "Audio/BGM/Main", extension optional)
// on its voice of the audio backend, once or looping, at a volume clamped to 0..1. A music source
// uses the music stream; an effect source has a channel of its own.
#include "engine/core/Component.h"

#include <string>

namespace engine::audio {

class AudioBackend;

class AudioSource : public engine::Component {
public:
    enum class Kind { Music, Effect };
    explicit AudioSource(AudioBackend* backend = nullptr, Kind kind = Kind::Effect) : backend_(backend), kind_(kind) {}
    ~AudioSource() override;

    std::string clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    Kind kind() const { return kind_; }
    void SetBackend(AudioBackend* backend);

    void Play();
    // Plays another clip once without changing `clip` (an effect).
    void PlayOneShot(const std::string& clipPath);
    void Stop();
    bool isPlaying() const;
    // The length in seconds of the current clip (0 when unknown).
    float clipLength() const { return length_; }

protected:
    void Start() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }

private:
    void PlayFile(const std::string& path, bool loop);
    AudioBackend* backend_;
    Kind kind_;
    int voice_ = -1;
    float volume_ = 1;
    float length_ = 0;
};

}  // namespace engine::audio
