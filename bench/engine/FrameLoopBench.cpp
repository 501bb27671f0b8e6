// The frame loop's own cost: 10,000 objects in a tree, each with a component that updates, and
// 1,000 routines waiting frame by frame or for seconds.
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update(float) override { ++ticks; }
};

struct RoutineHost : engine::Component {};

void BM_FrameWith10000ObjectsAnd1000Routines(benchmark::State& state) {
    engine::Engine engine{{}};
    auto& scene = engine.scene();
    // 100 screens of 10 rows of 10 items: a tree like a UI.
    for (int s = 0; s < 100; ++s) {
        auto& screen = scene.CreateObject("Screen" + std::to_string(s));
        screen.AddComponent<Ticker>();
        for (int r = 0; r < 10; ++r) {
            auto& row = screen.AddChild("Row" + std::to_string(r));
            row.AddComponent<Ticker>();
            for (int i = 0; i < 9; ++i) row.AddChild("Item" + std::to_string(i)).AddComponent<Ticker>();
        }
    }
    auto& hosts = scene.CreateObject("Hosts");
    long steps = 0;
    for (int i = 0; i < 1000; ++i) {
        auto& host = hosts.AddChild("Host" + std::to_string(i)).AddComponent<RoutineHost>();
        auto loop = [&steps](int k) -> engine::Routine {
            for (;;) {
                ++steps;
                if (k % 2) co_await engine::NextFrame{};
                else co_await engine::Wait{0.05f};
            }
        };
        host.StartRoutine(loop(i));
    }
    for (auto _ : state) engine.RunFrame();
    state.counters["routine_steps_per_frame"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWith10000ObjectsAnd1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
