#pragma once
// What the screen tests read of the screen stack, and the back key as a player presses it.
#include "engine/core/Engine.h"
#include "game/framework/UIController.h"
#include "game/framework/UIControllerBasic.h"

#include <vector>

namespace game::test {

// The tags of the stacked screens, bottom to top.
inline std::vector<UITAG> StackTags(const UIController& screens) {
    std::vector<UITAG> tags;
    for (const UIControllerBasic* s : screens.stack()) tags.push_back(s->uiTag);
    return tags;
}

// The back key goes down in the next frame's input (once); the caller runs the frames.
inline void QueueBackKey(engine::Engine& engine) {
    engine.input().NewFrame();
    engine.AddInputHook([&engine, once = true]() mutable {
        if (once) engine.input().PressKey(engine::KeyCode::Escape);
        once = false;
    });
}

}  // namespace game::test
