#pragma once
// Where sound sources play: SDL_mixer on a real device, or the null backend for headless runs and
// tests, which plays nothing but keeps time, so a clip "plays" exactly as long as its file lasts.
// A voice is one source's line: the music voice is the mixer's music stream; every effect voice
// is one mixer channel (a new effect on it cuts the one before).
#include <filesystem>
#include <map>
#include <string>

namespace engine {
struct Time;
}

namespace engine::audio {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int CreateVoice(bool music) = 0;
    virtual void ReleaseVoice(int voice) = 0;
    // Plays a clip file of `length` seconds (0 when unknown) on a voice.
    virtual void Play(int voice, const std::filesystem::path& file, float length, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(const Time& time) : time_(time) {}
    int CreateVoice(bool music) override;
    void ReleaseVoice(int voice) override { voices_.erase(voice); }
    void Play(int voice, const std::filesystem::path& file, float length, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    // For tests: what a voice last played and at which volume.
    std::filesystem::path lastFile(int voice) const;
    float volume(int voice) const;

private:
    struct Voice {
        bool music = false, playing = false, loop = false;
        double start = 0;
        float length = 0, volume = 1;
        std::filesystem::path file;
    };
    const Time& time_;
    std::map<int, Voice> voices_;
    int next_ = 0;
};

// SDL_mixer. Open() starts the audio device; when it fails the program uses the null backend.
class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
    bool Open(std::string* error);

    int CreateVoice(bool music) override;
    void ReleaseVoice(int voice) override;
    void Play(int voice, const std::filesystem::path& file, float length, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    struct Voice {
        bool music = false;
        int channel = -1;
        void* clip = nullptr;  // Mix_Music* or Mix_Chunk*
    };
    void Free(Voice& v);
    std::map<int, Voice> voices_;
    int next_ = 0;
    int nextChannel_ = 0;
    bool open_ = false;
};

}  // namespace engine::audio
