/*
 * Checks in which frame a coroutine resumes and what ends it. The tests start routines on a Host
 * component, step the engine with Frames() and compare the frame numbers noted by Mark(), or
 * simple counters. StartRoutine runs a routine up to its first wait before it returns, ahead of
 * any frame. The routines are lambdas that reach their captures through the lambda object, so each
 * lambda is kept in a local that outlives the frames.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

struct Host : Component {};

struct RoutineTest : ::testing::Test {
    Engine engine{{}};  // headless: every frame is 1/90 s
    // Made from engine, and host from object, so the three must stay declared in this order.
    Object& object = engine.scene().CreateObject("Host");
    Host& host = object.AddComponent<Host>();
    std::vector<std::pair<std::string, std::int64_t>> resumed;  // what resumed, in which frame

    void Mark(const std::string& what) { resumed.emplace_back(what, engine.time().frameCount); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
};

TEST_F(RoutineTest, EachAwaiterResumesAtItsFrame) {
    auto routine = [&]() -> Routine {
        Mark("start");                 // runs at once, in frame 0
        co_await NextFrame{};
        Mark("next");                  // frame 1
        co_await Wait{0.1f};           // 0.1 s = 9 frames of 1/90 s
        Mark("wait");                  // frame 10
        co_await WaitRealtime{2.0f / 90.0f};
        Mark("realtime");              // frame 12
        co_await EndOfFrame{};
        Mark("end-of-frame");          // frame 12, after rendering
        co_await EndOfFrame{};
        Mark("end-of-frame-2");        // frame 13
    };
    host.StartRoutine(routine());
    std::int64_t renderedAt = -1;
    // Rendering in frame 12 must still find "realtime" as the last mark. If the end-of-frame step
    // ran first, the last mark would be another and renderedAt would stay at -1.
    engine.AddRenderHook([&] {
        if (!resumed.empty() && resumed.back().first == "realtime") renderedAt = engine.time().frameCount;
    });
    Frames(14);
    using R = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(resumed, (R{{"start", 0}, {"next", 1}, {"wait", 10}, {"realtime", 12}, {"end-of-frame", 12},
                          {"end-of-frame-2", 13}}));
    EXPECT_EQ(renderedAt, 12) << "the end-of-frame step comes after rendering";
}

TEST_F(RoutineTest, WaitsUseScaledTimeAndRealtimeDoesNot) {
    // At half speed a frame adds 1/180 s of scaled time, so 2/90 s takes four frames; in real time
    // it takes two.
    engine.time().timeScale = 0.5f;
    auto scaled = [&]() -> Routine {
        co_await Wait{2.0f / 90.0f};
        Mark("scaled");
    };
    auto real = [&]() -> Routine {
        co_await WaitRealtime{2.0f / 90.0f};
        Mark("real");
    };
    host.StartRoutine(scaled());
    host.StartRoutine(real());
    Frames(5);
    using R = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(resumed, (R{{"real", 2}, {"scaled", 4}}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
    // The name is taken by value, so the coroutine holds its own copy when it resumes a frame
    // later.
    auto child = [&](std::string name) -> Routine {
        co_await NextFrame{};
        Mark(name);
    };
    auto parent = [&]() -> Routine {
        // The caller goes on in the same frame in which the child ends, so "between" shares frame
        // 1 with "child-1" and the second child starts its wait there.
        co_await child("child-1");
        Mark("between");
        co_await child("child-2");
        Mark("after");
    };
    host.StartRoutine(parent());
    Frames(3);
    using R = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(resumed, (R{{"child-1", 1}, {"between", 1}, {"child-2", 2}, {"after", 2}}));
}

TEST_F(RoutineTest, StopWithTheirOwner) {
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    // Stopped by StopAllRoutines, by disabling the component, by deactivating the object and by
    // destroying it.
    const std::vector<std::function<void()>> stoppers = {
        [&] { host.StopAllRoutines(); },
        [&] { host.SetEnabled(false); },
        [&] { object.SetActive(false); },
        [&] { object.Destroy(); },
    };
    for (const auto& stop : stoppers) {
        // Undoes the stopper of the round before, as a routine does not start on an inactive
        // owner. Destroy comes last in the list because nothing can undo it.
        host.SetEnabled(true);
        object.SetActive(true);
        ticks = 0;
        auto handle = host.StartRoutine(forever());
        Frames(2);
        // One tick inside StartRoutine and one in each of the two frames.
        EXPECT_EQ(ticks, 3);
        stop();
        Frames(3);
        EXPECT_EQ(ticks, 3);
        // The scene is asked, not host, whose object is destroyed by the last stopper.
        EXPECT_FALSE(engine.scene().routines().IsRunning(handle));
    }
    EXPECT_EQ(engine.scene().routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStopOthers) {
    int a = 0, b = 0;
    RoutineHandle hb;
    auto second = [&]() -> Routine {
        for (;;) {
            ++b;
            co_await NextFrame{};
        }
    };
    auto first = [&]() -> Routine {
        // This wait lets the test store hb, which is assigned after this routine has started.
        co_await NextFrame{};
        ++a;
        host.StopRoutine(hb);
        host.StopAllRoutines();  // itself, while running: it ends at its next wait
        co_await NextFrame{};
        ++a;
    };
    host.StartRoutine(first());
    hb = host.StartRoutine(second());
    Frames(4);
    EXPECT_EQ(a, 1);
    // One count comes from the start; a second is allowed in case this routine resumes in frame 1
    // before it is stopped.
    EXPECT_LE(b, 2);
    EXPECT_EQ(engine.scene().routines().count(), 0u);
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    bool other = false;
    auto failing = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    };
    auto fine = [&]() -> Routine {
        // 0.05 s is 4.5 frames, so this resumes well after the other routine has thrown in frame
        // 1.
        co_await Wait{0.05f};
        other = true;
    };
    host.StartRoutine(failing());
    host.StartRoutine(fine());
    Frames(10);
    EXPECT_TRUE(other);
    EXPECT_TRUE(log.Contains("broken step"));
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveOwner) {
    LogCapture log;
    object.SetActive(false);
    bool ran = false;
    auto r = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling r() makes the routine without running its body, so a refused start leaves ran false.
    EXPECT_FALSE(host.StartRoutine(r()));
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
