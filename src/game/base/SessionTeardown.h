#pragma once
// How a single-instance manager that goes with its scene asks the running game session to clear
// its record when the session ends, so that the next session can make it again. The session
// (core/GameSession.h) holds a SessionTeardown while it runs and runs its steps once its engine
// is gone.
#include <vector>

namespace game {

// Runs `reset` once when the running session ends; nothing when no session runs.
void ResetWhenSessionEnds(void (*reset)());

class SessionTeardown {
public:
    // Becomes the steps ResetWhenSessionEnds adds to, until it goes.
    SessionTeardown();
    // The steps are not run here: Run() runs them.
    ~SessionTeardown();
    SessionTeardown(const SessionTeardown&) = delete;
    SessionTeardown& operator=(const SessionTeardown&) = delete;

    // The same step given twice runs once.
    void Add(void (*reset)());
    // Runs every step once, in the order given.
    void Run();

private:
    std::vector<void (*)()> steps_;
    SessionTeardown* previous_ = nullptr;
};

}  // namespace game
