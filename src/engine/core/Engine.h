#pragma once
// The running engine: the scene with its objects, the frame clock, timed routines, and the
// services (resource loader, preferences store, platform). One frame runs in a fixed order:
//   1. input events            (input hooks; keys of the last frame are forgotten first)
//   2. Update of every active component, in tree order (Start first, once)
//   3. routines waiting for a frame or for seconds
//   4. layout                  (layout hooks)
//   5. render                  (render hooks)
//   6. routines waiting for the end of the frame
//   7. objects destroyed during the frame are torn down
//   8. frame-end hooks              (the game's save point: the state after everything above)
// While an Engine lives, Engine::Current() names it: the game's static helpers (table loading,
// saving) and the single-instance managers reach the services through it.
#include "engine/core/FrameStats.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Prefs;

struct EngineConfig {
    std::filesystem::path resourceRoot;  // the shipped resources
    std::filesystem::path dataDir;       // the user's data folder (preferences, log, analytics)
    std::uint32_t seed = 1;              // seed of the uniform random numbers
    bool headless = true;                // fixed frame step instead of the real clock
    float fixedStep = 1.0f / 90.0f;
};

class Engine {
public:
    explicit Engine(EngineConfig config, std::unique_ptr<Platform> platform = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Resources& resources() { return resources_; }
    Platform& platform() { return *platform_; }
    Random& random() { return platform_->random(); }
    // The preferences store in the data folder, opened on first use.
    Prefs& prefs();
    const EngineConfig& config() const { return config_; }

    using Hook = std::function<void()>;
    void AddInputHook(Hook hook) { inputHooks_.push_back(std::move(hook)); }
    void AddLayoutHook(Hook hook) { layoutHooks_.push_back(std::move(hook)); }
    void AddRenderHook(Hook hook) { renderHooks_.push_back(std::move(hook)); }
    void AddFrameEndHook(Hook hook) { frameEndHooks_.push_back(std::move(hook)); }
    // Gathers the time of each frame's steps into `stats` (null: none), under the name `label`
    // gives for the frame (the screen on top); see FrameStats.h.
    void SetFrameStats(FrameStats* stats, std::function<std::string()> label = {}) {
        frameStats_ = stats;
        frameLabel_ = std::move(label);
    }

    // Runs one frame of `dt` seconds (unscaled).
    void RunFrame(float dt);
    // Runs one frame with the configured fixed step (headless) or the real time since the last
    // frame (window).
    void RunFrame();
    // Runs frames until the platform asks to quit, `maxFrames` frames have run (if >= 0), or
    // `keepGoing` (if given) returns false; paces to targetFrameRate when not headless.
    void Run(std::int64_t maxFrames = -1, const std::function<bool()>& keepGoing = {});

private:
    EngineConfig config_;
    Time time_;
    Input input_;
    Resources resources_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Scene> scene_;
    std::vector<Hook> inputHooks_, layoutHooks_, renderHooks_, frameEndHooks_;
    FrameStats* frameStats_ = nullptr;
    std::function<std::string()> frameLabel_;
    std::uint64_t lastTicks_ = 0;
};

}  // namespace engine
