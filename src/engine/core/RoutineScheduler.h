#pragma once
// Runs the routines of one scene: keeps each started routine with its owner and what it waits for,
// and resumes it at the right step of the frame.
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct Time;

struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine top;                         // the routine that was started
    std::coroutine_handle<> resumeAt;    // innermost suspended frame of the chain
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;                   // for Seconds / RealSeconds
    std::int64_t frame = 0;              // the frame in which it suspended
    const Time* time = nullptr;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t count() const;

    // Frame step 3: routines waiting for a frame or for seconds.
    void RunTimed();
    // Frame step 6: routines waiting for the end of the frame.
    void RunEndOfFrame();

private:
    void Resume(RoutineState& state);
    void Compact();
    bool Due(const RoutineState& state, bool endOfFrame) const;

    const Time& time_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // nested Resume calls in progress (a routine starting another)
};

}  // namespace engine
