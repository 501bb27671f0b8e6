#pragma once
// The reader's comfort choices, kept in the preferences store beside the progress (so a new game
// or a loaded record keeps them): the text size of the chat, feed and notification texts in three
// steps, and reduced motion (slides become jumps). Without a running engine the defaults hold and
// nothing is stored.
#include <cstdint>
#include <string>

namespace game {

enum class TextSizeStep : std::int32_t { Small = 0, Standard = 1, Large = 2 };

class ComfortSettings {
public:
    static inline const std::string TextSizeKey = "TextSize";
    static inline const std::string ReducedMotionKey = "ReducedMotion";

    ComfortSettings() = delete;

    // A stored value outside the three steps reads as Standard.
    static TextSizeStep GetTextSize();
    static void SetTextSize(TextSizeStep step);
    // The step after `step`, Large going round to Small.
    static TextSizeStep NextTextSize(TextSizeStep step);
    // How much larger the texts are drawn at a step: 0.9, 1 and 1.2.
    static float TextScaleOf(TextSizeStep step);

    static bool GetReducedMotion();
    static void SetReducedMotion(bool on);
};

}  // namespace game
