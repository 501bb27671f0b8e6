/*
 * Collects reset functions in the current SessionTeardown, the one gRunning points to, and runs
 * them in the order added when its owner calls Run.
 */
#include "game/base/SessionTeardown.h"

#include <algorithm>

namespace game {

namespace {

SessionTeardown* gRunning = nullptr;

}  // namespace

void ResetWhenSessionEnds(void (*reset)()) {
    if (gRunning) gRunning->Add(reset);
}

SessionTeardown::SessionTeardown() : previous_(gRunning) { gRunning = this; }

SessionTeardown::~SessionTeardown() {
    if (gRunning == this) gRunning = previous_;
}

void SessionTeardown::Add(void (*reset)()) {
    if (std::find(steps_.begin(), steps_.end(), reset) == steps_.end()) steps_.push_back(reset);
}

void SessionTeardown::Run() {
    // Taking the list first lets a step call Add without disturbing this loop.
    const std::vector<void (*)()> steps = std::move(steps_);
    steps_.clear();
    for (auto reset : steps) reset();
}

}  // namespace game
