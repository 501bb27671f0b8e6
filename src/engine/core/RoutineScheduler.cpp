/*
 * Runs routines for their owners and keeps one RoutineState for each until it ends or is stopped.
 * Start runs the first step at once; later steps come from RunTimed and RunEndOfFrame, which pick
 * the due states and pass them to Resume. Ending or stopping only flags a state and drops its
 * coroutine, and Compact removes the entry once no routine is being resumed.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Times are sums of frame steps; allow for their rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Destroying the frames may run destructors of their locals; none of them may start routines.
    auto states = std::move(states_);
    // The list was moved out first, so a destructor that calls StopAll or Stop meets an empty list
    // instead of one being torn down.
    states.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.isActiveAndEnabled()) {
        Log::Warning("Routine couldn't be started because " + owner.ToString() + " is not active");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->time = &time_;
    state->top = std::move(routine);
    state->top.handle().promise().state = state.get();
    state->resumeAt = state->top.handle();
    RoutineState& ref = *state;
    // Copied before the first step, because Compact may delete the state if the routine ends right
    // there; IsRunning is then false for this handle.
    const RoutineHandle handle{ref.id};
    states_.push_back(std::move(state));
    Resume(ref);
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
    // While this is set, Stop and StopAll only flag the state, since destroying a coroutine from
    // inside its own step would free the frame being executed. The last line of this method drops
    // it instead.
    state.running = true;
    state.wait = WaitKind::None;
    ++depth_;
    state.resumeAt.resume();
    --depth_;
    state.running = false;
    auto top = state.top.handle();
    // The outermost routine is the one tested: an error in an awaited child gets here only if no
    // parent caught it.
    if (top && top.done()) {
        state.finished = true;
        if (auto error = top.promise().exception) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("Routine of " + state.owner->ToString() + " stopped by an error: " + e.what());
            } catch (...) {
                Log::Error("Routine of " + state.owner->ToString() + " stopped by an unknown error");
            }
        }
    }
    if (state.finished || state.stopped) state.top = Routine{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : states_) {
        if (s->id != handle.id || s->finished || s->stopped) continue;
        s->stopped = true;
        if (!s->running) s->top = Routine{};
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto& s = *states_[i];
        if (s.owner != &owner || s.finished || s.stopped) continue;
        s.stopped = true;
        if (!s.running) s.top = Routine{};
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const auto& s) { return s->id == handle.id && !s->finished && !s->stopped; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

bool RoutineScheduler::Due(const RoutineState& s, bool endOfFrame) const {
    if (s.finished || s.stopped || s.running) return false;
    // An owner being destroyed runs no more steps, though its teardown waits for the frame's end.
    if (s.owner->destroyed() || s.owner->gameObject().destroyed()) return false;
    // Tested before the frame check, so a wait for the end of the frame begun in this frame's
    // Update resumes in this same frame.
    if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
    // Even Wait{0} therefore lasts until the next frame, although its wake time has already come.
    if (s.frame >= time_.frameCount) return false;  // suspended during this frame: not before the next
    switch (s.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time_.time + kTimeSlack >= s.wakeAt;
        case WaitKind::RealSeconds: return time_.realtime + kTimeSlack >= s.wakeAt;
        default: return false;
    }
}

void RoutineScheduler::RunTimed() {
    // The due states are gathered first because a resumed routine may start others and grow
    // states_. The pointers stay valid, as each state has its own allocation and Compact waits
    // until after the loop.
    std::vector<RoutineState*> due;
    for (auto& s : states_) {
        if (Due(*s, false)) due.push_back(s.get());
    }
    for (auto* s : due) {
        // Checked again, since a routine resumed earlier in this loop may have stopped this one.
        if (!s->stopped && !s->finished) Resume(*s);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    // A routine that waits for the end of the frame again during this pass is not in the list any
    // more, so it resumes in the next frame's pass.
    std::vector<RoutineState*> due;
    for (auto& s : states_) {
        if (Due(*s, true)) due.push_back(s.get());
    }
    for (auto* s : due) {
        if (!s->stopped && !s->finished) Resume(*s);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // A Start inside a resumed routine also gets here, while RunTimed or RunEndOfFrame may still
    // hold pointers to finished states; erasing is left to the outermost call.
    if (depth_ != 0) return;
    std::erase_if(states_, [](const auto& s) { return (s->finished || s->stopped) && !s->running; });
}

}  // namespace engine
