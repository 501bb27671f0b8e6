#pragma once
// Plays a story for a bounded number of steps, taking choices in turn; every failure the
// runtime reports must be an ink::StoryError or the error callback, never a crash. A story that
// reported an error is played no further (one that loops without end is stopped by the runtime
// after its step limit, which under the sanitizers takes seconds each time).
#include "ink/Story.h"

namespace fuzzink {

inline void Play(ink::Story& story, int steps) {
    story.SetAllowExternalFunctionFallbacks(true);
    bool failed = false;
    story.onError([&failed](const std::string&, ink::ErrorType type) { failed = failed || type == ink::ErrorType::Error; });
    for (int i = 0; i < steps && !failed; ++i) {
        try {
            int lines = 0;
            while (story.canContinue() && lines++ < 200 && !failed) {
                story.Continue();
                story.currentTags();
            }
            const auto& choices = story.currentChoices();
            if (choices.empty() || failed) return;
            story.state().ToJson();
            story.ChooseChoiceIndex(i % static_cast<int>(choices.size()));
        } catch (const ink::StoryError&) {
            return;
        }
    }
}

} // namespace fuzzink
