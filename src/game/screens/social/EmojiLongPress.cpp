/*
 * Turns held time into the opening of an emoji panel and remembers which emoji the finger is on.
 * The owner calls PointerDown, then Step each frame, Enter and Exit as the pointer moves, and
 * PointerUp last.
 */
#include "game/screens/social/EmojiLongPress.h"

#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

namespace game {

void EmojiLongPress::PointerDown() {
    isLongPress = true;
    openedDuringPress_ = false;
}

bool EmojiLongPress::Step(float dt) {
    if (!isLongPress) return false;
    LongPressTimer += dt;
    if (LongPressTimer < LongPressthreshold) return false;
    // Ending the press here makes Step return true once per press. With a 0.5 s threshold, a press
    // dropped after 0.3 s leaves about 0.2 s for the next one.
    isLongPress = false;
    LongPressTimer = 0;
    openedDuringPress_ = true;
    return true;
}

void EmojiLongPress::Enter(engine::Object& emoji) {
    currentEmojiObject = &emoji;
    currentEmojiName = emoji.name();
    if (auto* a = emoji.GetComponent<engine::ui::Animator>()) a->SetTrigger("Enter");
}

void EmojiLongPress::Exit() {
    if (!currentEmojiObject) return;
    if (auto* a = currentEmojiObject->GetComponent<engine::ui::Animator>()) a->SetTrigger("Exit");
    // With the name empty, a release outside the choices picks nothing.
    currentEmojiName.clear();
}

std::string EmojiLongPress::PointerUp() {
    isLongPress = false;
    std::string chosen;
    if (!currentEmojiName.empty()) {
        chosen = std::move(currentEmojiName);
        currentEmojiName.clear();
        if (currentEmojiObject) {
            if (auto* a = currentEmojiObject->GetComponent<engine::ui::Animator>()) a->Stop();
            currentEmojiObject->rect().localScale = {1, 1};
        }
        currentEmojiObject = nullptr;
    }
    return chosen;
}

}  // namespace game
