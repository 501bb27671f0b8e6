#pragma once
// Keys as the game sees them, frame by frame: which went down during the current frame. The
// platform layer reports key presses (the escape key, or a phone's back button, is the back key);
// the frame loop forgets them when the next frame starts. Text typed during the frame is kept the
// same way, as UTF-8, with '\b' for each press of the erase key.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode { Escape, Return, Backspace, Count };

class Input {
public:
    void PressKey(KeyCode key) { down_[static_cast<std::size_t>(key)] = true; }
    bool GetKeyDown(KeyCode key) const { return down_[static_cast<std::size_t>(key)]; }
    void AddText(std::string_view text) { text_ += text; }
    const std::string& inputString() const { return text_; }
    // Called by the frame loop at the start of each frame.
    void NewFrame() {
        down_.fill(false);
        text_.clear();
    }

private:
    std::string text_;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> down_{};
};

}  // namespace engine
