/*
 * Links routines to the scheduler's RoutineState. A chain of awaiting routines shares one state,
 * and each wait stores in it the handle to resume and the condition, so the scheduler wakes the
 * innermost routine directly. Control then passes back up as each routine ends.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    // Returning the parent's handle resumes it at once, in the same frame; only the outermost
    // routine, which has no continuation, finishes the state.
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    return handle_;
}

void Routine::await_resume() {
    // An error in the child surfaces in the parent at its co_await, where it can be caught.
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace {
void Suspend(Routine::Handle h, WaitKind kind, double wakeAt) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    state->resumeAt = h;
    state->wait = kind;
    state->wakeAt = wakeAt;
    // Remembered so that the scheduler does not resume the routine again within the same frame.
    state->frame = state->time ? state->time->frameCount : 0;
}
}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept {
    const RoutineState* state = h.promise().state;
    double now = state && state->time ? state->time->time : 0.0;
    Suspend(h, WaitKind::Seconds, now + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    const RoutineState* state = h.promise().state;
    double now = state && state->time ? state->time->realtime : 0.0;
    Suspend(h, WaitKind::RealSeconds, now + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, WaitKind::NextFrame, 0); }

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, WaitKind::EndOfFrame, 0); }

}  // namespace engine
