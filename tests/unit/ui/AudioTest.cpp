/*
 * Checks how clip lengths are read from sound files and how a sound source behaves on the null
 * backend, which makes playing a matter of engine time. The fixture writes its own WAV files into
 * a fresh resource folder, then starts an engine on it. Tests either read the headers directly or
 * play a clip through a source and count frames.
 */
#include "UiTestUtil.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipInfo.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine::audio;

// Writes a silent 16-bit mono WAV of `seconds` at 8000 Hz (with an extra chunk before the data).
void WriteWav(const std::filesystem::path& file, float seconds) {
    // Two bytes a sample: 0.5 s gives 4000 samples and 8000 bytes of data.
    const std::uint32_t rate = 8000, samples = static_cast<std::uint32_t>(seconds * rate), data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 36 cover "WAVE", the format chunk and the data
    // chunk's header, and 12 the LIST chunk.
    u32(36 + 12 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes a second, then bytes a sample frame; both follow from one channel of 16 bits and must
    // change with them.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("LIST", 4);
    u32(4);
    out.write("INFO", 4);
    out.write("data", 4);
    u32(data);
    std::string zeros(data, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public ::testing::Test {
protected:
    // The root member is declared before the engine, so it is set when Prepare uses it, and the
    // clips are on disk before the engine is built.
    AudioTest() : root(ui_test::TempDir("audio") / "res"), engine({.resourceRoot = Prepare(root), .dataDir = ui_test::TempDir("audio-data")}) {
        // Made in the body because it needs the engine's clock, while its member is declared ahead
        // of the engine and so destroyed after it.
        owned = std::make_unique<NullAudioBackend>(engine.time());
    }
    static std::filesystem::path Prepare(const std::filesystem::path& r) {
        std::filesystem::create_directories(r / "Audio");
        WriteWav(r / "Audio" / "Beep.wav", 0.5f);
        WriteWav(r / "Audio" / "Theme.wav", 2.0f);
        // "RIFF" ... "WAVE" "fmt " with a size of 4 GB, and nothing after it
        const std::string huge = std::string("RIFF\x1c\0\0\0WAVEfmt ", 16) + std::string("\xff\xff\xff\xff", 4) + std::string(8, '\0');
        // The explicit lengths above keep the zero bytes, at which a plain C string would end. The
        // file has 16 + 4 + 8 = 28 bytes, so 8 are left after the size field, the count the error
        // message gives.
        std::ofstream(r / "Audio" / "Huge.wav", std::ios::binary) << huge;
        return r;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    std::filesystem::path root;
    std::unique_ptr<NullAudioBackend> owned;  // outlives the engine's sound sources
    engine::Engine engine;
};

TEST_F(AudioTest, ClipLengthsComeFromTheHeaders) {
    // A length that could not be read becomes -1, which fails the comparison instead of throwing.
    EXPECT_NEAR(ReadClipLength(root / "Audio" / "Beep.wav").value_or(-1), 0.5f, 1e-4);
    EXPECT_FALSE(ReadClipLength(root / "missing.wav").has_value());
    // an Ogg Vorbis clip of 0.75 s (made with: sox -n -r 22050 -c 1 Tone.ogg synth 0.75 sine 440 vol 0.1)
    EXPECT_NEAR(ReadClipLength(std::filesystem::path(UI_FIXTURES) / "Tone.ogg").value_or(-1), 0.75f, 0.001f);
    std::ofstream(root / "junk.wav") << "not a sound";
    EXPECT_FALSE(ReadClipLength(root / "junk.wav").has_value());
}

TEST_F(AudioTest, TheNullBackendPlaysForTheClipsLength) {
    NullAudioBackend& backend = *owned;
    auto& o = engine.scene().CreateObject("Sound");
    auto& effect = o.AddComponent<AudioSource>(&backend, AudioSource::Kind::Effect);
    effect.clip = "audio/beep";  // letter case and extension do not matter
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.clipLength(), 0.5f, 1e-4);
    // 44 frames are 0.489 s, just short of the clip's 0.5 s; two more make 0.511 s, just past it.
    Frames(44);
    EXPECT_TRUE(effect.isPlaying());
    Frames(2);
    EXPECT_FALSE(effect.isPlaying()) << "0.5 s at 1/90 s a frame";

    auto& music = o.AddComponent<AudioSource>(&backend, AudioSource::Kind::Music);
    music.clip = "Audio/Theme";
    music.loop = true;
    music.Play();
    // 400 frames are about 4.4 s, more than two rounds of the 2 s clip.
    Frames(400);
    EXPECT_TRUE(music.isPlaying()) << "a loop keeps playing";
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndMissingClipsAreReported) {
    NullAudioBackend& backend = *owned;
    auto& o = engine.scene().CreateObject("Sound");
    auto& s = o.AddComponent<AudioSource>(&backend);
    s.SetVolume(1.7f);
    EXPECT_EQ(s.volume(), 1.0f);
    s.SetVolume(-3);
    EXPECT_EQ(s.volume(), 0.0f);
    // The capture has to exist before Play, which is what logs the missing clip.
    engine::LogCapture log;
    s.clip = "Audio/Nothing";
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(log.Contains("no such sound clip: Audio/Nothing"));
}

TEST_F(AudioTest, AClipWhoseHeaderClaimsMoreThanTheFileIsRefusedBeforeLoading) {
    const engine::media::ClipHeader header = ReadClipFile(root / "Audio" / "Huge.wav");
    EXPECT_NE(header.error.find("the \"fmt \" chunk claims 4294967295 bytes (8 are left in the file)"), std::string::npos)
        << header.error;

    engine::LogCapture log;
    // The same file goes through a source this time: the refusal must reach the log with the
    // clip's name, and nothing may play.
    auto& s = engine.scene().CreateObject("Sound").AddComponent<AudioSource>(owned.get());
    s.clip = "Audio/Huge";
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(log.Contains("the sound clip Audio/Huge")) << "named";
    EXPECT_TRUE(log.Contains("is refused: the \"fmt \" chunk claims"));
}

}  // namespace
