/*
 * Tests how the audio manager changes the background music and plays effects, frame by frame, on a
 * backend that makes no sound. The fixture puts the manager in the session's scene, and the tests
 * run frames and read the volume, clip and loop setting of its music source. A change of track
 * takes 30 frames down and 30 up, so 60 frames see a whole one through. Later tests cover the
 * queue behind the current track, the effect source and the click a button makes.
 */
#include "engine/audio/AudioBackend.h"
#include "game/core/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/UIButtonSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace game;

namespace {

struct AudioManagerTest : ::testing::Test {
    // Declared before the engine, so the scene's sound sources go before their backend.
    std::unique_ptr<engine::audio::NullAudioBackend> backend;
    game::GameSession session{{.resourceRoot = VELMORA_RESOURCES}};
    engine::Engine& engine = session.engine();
    AudioManager* audio = nullptr;

    void SetUp() override {
        // The backend needs the engine's clock, so it can only be filled in here, after the
        // session exists, although its member is declared first.
        backend = std::make_unique<engine::audio::NullAudioBackend>(engine.time());
        audio = &engine.scene().CreateObject("AudioManager").AddComponent<AudioManager>(backend.get());
    }
    engine::audio::AudioSource& music() const { return *audio->BackgroundMusic; }
    // Runs frames and records the music volume after each.
    std::vector<float> Frames(int n) {
        std::vector<float> volumes;
        for (int i = 0; i < n; ++i) {
            engine.RunFrame();
            volumes.push_back(music().volume());
        }
        return volumes;
    }
    // Frames until the music plays `clip`; -1 when it does not within `limit`.
    int FramesUntilPlaying(const std::string& clip, int limit) {
        // Counts from 1, so the result is the number of frames run, including the one that started
        // the clip.
        for (int i = 1; i <= limit; ++i) {
            engine.RunFrame();
            if (music().isPlaying() && music().clip == clip) return i;
        }
        return -1;
    }
};

TEST_F(AudioManagerTest, CrossFadeLowersForThirtyFramesThenRaisesBackToTheSameVolume) {
    music().SetVolume(0.6f);
    audio->PlayBGM("Velmora_BGM", true, true);
    const std::vector<float> v = Frames(60);
    EXPECT_NEAR(v[0], 0.58f, 1e-4);      // one step of 0.6 / 30 at the end of the first frame
    EXPECT_NEAR(v[29], 0.0f, 1e-4);      // the 30th step reaches 0 ...
    EXPECT_TRUE(music().isPlaying());    // ... and starts the new track
    EXPECT_EQ(music().clip, "Audio/Velmora_BGM");
    EXPECT_TRUE(music().loop);
    // v[i] is the volume after frame i + 1, so v[30] is the first step up, 0.6 / 30 = 0.02, and
    // v[59] is the thirtieth, back at 0.6.
    EXPECT_NEAR(v[30], 0.02f, 1e-4);
    EXPECT_FLOAT_EQ(v[59], 0.6f);
}

TEST_F(AudioManagerTest, TheNewTrackStartsAtTheEndOfTheThirtiethFrame) {
    audio->PlayBGM("Velmora_BGM", true, true);
    EXPECT_EQ(FramesUntilPlaying("Audio/Velmora_BGM", 100), 30);
}

TEST_F(AudioManagerTest, TheTrackThatIsPlayingIsNeitherRestartedNorFaded) {
    audio->PlayBGM("Velmora_BGM", true, true);
    Frames(60);
    // The loop argument differs from the first call, so the loop check at the end would fail if
    // this request were applied to the running track.
    audio->PlayBGM("Velmora_BGM", false, true);
    const std::vector<float> v = Frames(60);
    for (float volume : v) EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_TRUE(music().loop) << "the loop setting stays";
}

TEST_F(AudioManagerTest, AMissingTrackIsLoggedAndTheMusicGoesOn) {
    audio->PlayBGM("Velmora_BGM", true, true);
    Frames(60);
    engine::LogCapture log;
    audio->PlayBGM("NoSuchTrack", true, true);
    EXPECT_TRUE(log.Contains("NoSuchTrack"));
    // Sixty frames cover both halves of a fade, so a change of track set off by the bad name would
    // show in the clip by now.
    const std::vector<float> v = Frames(60);
    EXPECT_FLOAT_EQ(v.back(), 1.0f);
    EXPECT_EQ(music().clip, "Audio/Velmora_BGM");
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(AudioManagerTest, AMissingTrackWhileSilentFadesToNoTrack) {
    audio->PlayBGM("NoSuchTrack", true, true);
    Frames(60);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(music().clip, "");
}

TEST_F(AudioManagerTest, AQueuedTrackFollowsOneThatEnds) {
    // While the theme plays, a short track played once (the click, 0.09 s), with the theme
    // queued behind it.
    audio->PlayBGM("Velmora_BGM", true, true);
    Frames(60);
    audio->PlayBGM("ButtonClick", false, true);
    audio->AddBGM("Velmora_BGM", true);
    ASSERT_EQ(FramesUntilPlaying("Audio/ButtonClick", 40), 30);
    // The first frame that finds the music stopped takes the theme from the list; the theme
    // starts at the end of the 30th frame counted from that one.
    int taken = 0;
    // Each pass checks the clip before its frame, so the click must stay the source's clip until
    // the theme has left the list. The limit of 100 ends the loop if the theme is never taken.
    for (int i = 0; i < 100 && !audio->PlayList.empty(); ++i) {
        EXPECT_EQ(music().clip, "Audio/ButtonClick");
        engine.RunFrame();
        ++taken;
    }
    ASSERT_TRUE(audio->PlayList.empty());
    EXPECT_GT(taken, 1) << "the click played for some frames first";
    EXPECT_FALSE(music().isPlaying());
    // The frame that emptied the list ran in the loop above and is the first of the 30, so 29 more
    // are counted here and 1 is added.
    EXPECT_EQ(FramesUntilPlaying("Audio/Velmora_BGM", 100) + 1, 30);
    EXPECT_TRUE(audio->PlayList.empty());
    EXPECT_TRUE(music().loop);
}

TEST_F(AudioManagerTest, CleanPlaylistEmptiesTheQueue) {
    audio->AddBGM("Velmora_BGM", true);
    // The last argument decides what happens to the queue: false keeps the one waiting track, true
    // drops it.
    audio->PlayBGM("Background_SadScene", true, false);
    EXPECT_EQ(audio->PlayList.size(), 1u);
    audio->PlayBGM("Background_SadScene", true, true);
    EXPECT_TRUE(audio->PlayList.empty());
}

TEST_F(AudioManagerTest, VolumesAreOnOrOffAndEffectsPlayEvenWhenOff) {
    audio->UpdateBGMVolume(100);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    audio->UpdateEffectVolume(0);
    audio->PlayButtonSound(SoundEffect::MessageBubble);
    EXPECT_TRUE(audio->ButtonSound->isPlaying());
    EXPECT_FLOAT_EQ(audio->ButtonSound->volume(), 0.0f);
    EXPECT_EQ(audio->ButtonSound->clip, "Audio/MessageBubble");
    audio->PlayButtonSound(SoundEffect::ButtonClick);
    EXPECT_EQ(audio->ButtonSound->clip, "Audio/ButtonClick") << "a new effect cuts the one playing";
}

TEST_F(AudioManagerTest, AButtonWithUIButtonSoundClicksOncePerPressBesidesItsHandler) {
    engine::Object& o = engine.scene().CreateObject("Button");
    auto& button = o.AddComponent<engine::ui::Button>();
    o.AddComponent<UIButtonSound>();
    int handled = 0;
    button.onClick.AddListener([&] { ++handled; });
    engine.RunFrame();  // UIButtonSound starts
    // Emptied so that the clip check below can pass only if the press itself set the click.
    audio->ButtonSound->clip.clear();
    button.onClick.Invoke();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(audio->ButtonSound->clip, "Audio/ButtonClick");
    EXPECT_TRUE(audio->ButtonSound->isPlaying());
}

}  // namespace
