#pragma once
// Press and hold for an emoji panel, shared by post cards and comment lines: the held time adds
// up over presses until it reaches the threshold, which opens the panel; the emoji under the
// finger when it lifts is the one chosen.
#include <string>

namespace engine {
class Object;
}

namespace game {

class EmojiLongPress {
public:
    float LongPressTimer = 0;          // accumulated press time, seconds; not reset by an early release
    float LongPressthreshold = 0.5f;   // press time that opens the panel
    bool isLongPress = false;          // a press is in progress
    std::string currentEmojiName;      // the emoji element under the finger, empty for none
    engine::Object* currentEmojiObject = nullptr;

    void PointerDown();
    // One frame of a press; true in the frame the panel is to open.
    bool Step(float dt);
    // The pointer entered or left an emoji choice: "Enter" and "Exit" fire on its animator.
    void Enter(engine::Object& emoji);
    void Exit();
    // The pointer lifted: the emoji chosen (empty for none). The chosen element gets its scale
    // back and is forgotten.
    std::string PointerUp();
    // Whether the panel opened during the press in progress (or the one that just ended).
    bool openedDuringPress() const { return openedDuringPress_; }

private:
    bool openedDuringPress_ = false;
};

}  // namespace game
