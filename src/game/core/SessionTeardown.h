#pragma once
// How a single-instance manager that goes with its scene asks the running game session to clear
// its record when the session ends, so that the next session can make it again.
namespace game {

// Runs `reset` once when the running session ends; nothing when no session runs.
void ResetWhenSessionEnds(void (*reset)());

}  // namespace game
