/*
 * Runs the game frame by frame: Run repeats RunFrame(), which picks the time step, and
 * RunFrame(dt) advances the clock and takes the scene through one frame. The order within a frame
 * matters: layout hooks come after the updates and timed routines, and render hooks after layout,
 * so drawing sees the positions of the same frame. Destruction waits until drawing is done.
 * Current returns the engine constructed last, until that one is destroyed.
 */
#include "engine/core/Engine.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
Engine* gCurrent = nullptr;
// Longest frame step in a window: after a stall the game catches up over several frames.
constexpr float kMaxStep = 1.0f / 3.0f;

std::uint64_t NowNanoseconds() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}
}  // namespace

Engine::Engine(EngineConfig config, std::unique_ptr<Platform> platform)
    : config_(std::move(config)),
      resources_(config_.resourceRoot),
      platform_(platform ? std::move(platform) : std::make_unique<Platform>(config_.seed)),
      scene_(std::make_unique<Scene>(time_, this)) {
    gCurrent = this;
}

Engine::~Engine() {
    scene_.reset();  // components see OnDisable/OnDestroy while the services still exist
    prefs_.reset();
    // An engine constructed later may have taken the pointer over; it then stays.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

// Created on first use, so a run that does not ask for preferences does not build them.
Prefs& Engine::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Prefs>(config_.dataDir);
    return *prefs_;
}

void Engine::RunFrame(float dt) {
    time_.unscaledDeltaTime = dt;
    // Only the game clock is scaled: with dt 0.02 and a timeScale of 0.5, time advances by 0.01
    // and realtime by 0.02.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtime += dt;
    ++time_.frameCount;

    // the steps are timed only when someone gathers the figures
    const bool timed = frameStats_ != nullptr;
    const std::uint64_t t0 = timed ? NowNanoseconds() : 0;
    input_.NewFrame();
    for (auto& hook : inputHooks_) hook();
    scene_->UpdatePhase(time_.deltaTime);
    scene_->routines().RunTimed();
    const std::uint64_t t1 = timed ? NowNanoseconds() : 0;
    for (auto& hook : layoutHooks_) hook();
    const std::uint64_t t2 = timed ? NowNanoseconds() : 0;
    for (auto& hook : renderHooks_) hook();
    const std::uint64_t t3 = timed ? NowNanoseconds() : 0;
    scene_->routines().RunEndOfFrame();
    scene_->DestroyPhase();
    const std::uint64_t t4 = timed ? NowNanoseconds() : 0;
    for (auto& hook : frameEndHooks_) hook();
    if (timed) {
        const std::uint64_t t5 = NowNanoseconds();
        // Neighbouring parts share their time stamps, so update, layout, draw and save add up to
        // the total.
        auto ms = [](std::uint64_t a, std::uint64_t b) { return static_cast<double>(b - a) * 1e-6; };
        // the end-of-frame routines and tear-down count with the update
        frameStats_->Add(frameLabel_ ? frameLabel_() : std::string("frame"),
                         {.update = ms(t0, t1) + ms(t3, t4), .layout = ms(t1, t2), .draw = ms(t2, t3), .save = ms(t4, t5), .total = ms(t0, t5)});
    }
}

void Engine::RunFrame() {
    // The fixed step makes the timeline of a headless run independent of the machine's speed.
    if (config_.headless) {
        RunFrame(config_.fixedStep);
        return;
    }
    const std::uint64_t now = NowNanoseconds();
    // A lastTicks_ of 0 marks the first frame, which has no earlier time to measure from. The
    // subtraction is done on integers, before the narrowing to float, which could not hold a full
    // nanosecond count exactly. After a stall of 2 seconds the step passed on is a third of a
    // second.
    float dt = lastTicks_ == 0 ? config_.fixedStep : static_cast<float>(double(now - lastTicks_) * 1e-9);
    lastTicks_ = now;
    RunFrame(std::min(dt, kMaxStep));
}

void Engine::Run(std::int64_t maxFrames, const std::function<bool()>& keepGoing) {
    // A negative maxFrames means no limit. Quit and keepGoing are asked before each frame, so
    // either can end the run before the first one.
    for (std::int64_t n = 0; maxFrames < 0 || n < maxFrames; ++n) {
        if (platform_->quitRequested() || (keepGoing && !keepGoing())) break;
        const std::uint64_t start = NowNanoseconds();
        RunFrame();
        if (!config_.headless && time_.targetFrameRate > 0) {
            // At 60 frames per second the budget is 16,666,666 ns; a frame that took 10 ms sleeps
            // for about 6.7 ms. The test above for a rate over 0 also keeps this division from
            // dividing by zero.
            const auto budget = std::chrono::nanoseconds(1'000'000'000LL / time_.targetFrameRate);
            const auto spent = std::chrono::nanoseconds(NowNanoseconds() - start);
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

}  // namespace engine
