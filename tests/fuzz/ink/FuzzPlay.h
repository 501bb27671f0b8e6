#pragma once
// Plays a story for a bounded number of steps, taking choices in turn; every failure the
// runtime reports must be an ink::StoryError or the error callback, never a crash.
#include "ink/Story.h"

namespace fuzzink {

inline void Play(ink::Story& story, int steps) {
    story.SetAllowExternalFunctionFallbacks(true);
    story.onError([](const std::string&, ink::ErrorType) {});
    for (int i = 0; i < steps; ++i) {
        try {
            int lines = 0;
            while (story.canContinue() && lines++ < 200) {
                story.Continue();
                story.currentTags();
            }
            const auto& choices = story.currentChoices();
            if (choices.empty()) return;
            story.state().ToJson();
            story.ChooseChoiceIndex(i % static_cast<int>(choices.size()));
        } catch (const ink::StoryError&) {
            return;
        }
    }
}

} // namespace fuzzink
