#pragma once
// The week screens on the shipped templates and tables over a new game's progress, with an audio
// manager whose effects are counted and the analytics kept in memory.
#include "../widgets/ScreenFixture.h"
#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioBackend.h"
#include "game/core/PlayerController.h"
#include "game/widgets/AudioManager.h"

#include <map>
#include <string>
#include <vector>

namespace week_test {

// Plays nothing; counts what each voice was asked to play.
class CountingAudio final : public engine::audio::AudioBackend {
public:
    int CreateVoice(bool) override { return next_++; }
    void ReleaseVoice(int) override {}
    void Play(int, const std::filesystem::path& file, float, bool, float) override { ++plays[file.stem().string()]; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    std::map<std::string, int> plays;

private:
    int next_ = 0;
};

// A base of its own so the backend outlives the engine and the sound sources of its scene.
struct CountingAudioHolder {
    CountingAudio audio;
};

struct WeekFixture : CountingAudioHolder, widget_test::ScreenFixture {
    engine::MemoryAnalyticsSink events;
    engine::ScopedAnalyticsSink scoped{events};
    game::PlayerController* player = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        engine.scene().CreateObject("AudioManager").AddComponent<game::AudioManager>(&audio);
        ASSERT_TRUE(session.LoadTables());
        player = &session.player();
        player->gameData = std::make_unique<game::GameData>();
        player->gameData->Init(10);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 90) engine.RunFrame();
    }
    // The events of that name, their "Select" values in order.
    std::vector<std::string> Logged(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events.events)
            if (e.name == name) out.push_back(e.params.empty() ? "" : e.params.front().second);
        return out;
    }
};

}  // namespace week_test
