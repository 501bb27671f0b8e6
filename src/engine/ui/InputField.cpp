/*
 * Keeps a field's text and focus and mirrors the text on a label. Typing and outside callers both
 * go through SetText, which limits the length, refreshes the label and then notifies the
 * listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {
// Drops the last UTF-8 character of `s`.
void EraseLast(std::string& s) {
    // Bytes of the form 10xxxxxx continue a character, so popping goes on through its lead byte:
    // "é" (C3 A9) loses both.
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::SetText(std::string text) {
    if (text.size() > characterLimit) text.resize(characterLimit);
    // Unchanged text neither redraws nor notifies, so a listener that sets the same text again
    // does not loop.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Invoke();
}

void InputField::Focus() {
    if (Engine* engine = Engine::Current()) {
        for (InputField* other : engine->scene().FindObjectsOfType<InputField>()) {
            if (other != this) other->Blur();
        }
    }
    focused_ = true;
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::Update(float) {
    if (!focused_) return;
    const Engine* engine = Engine::Current();
    if (!engine) return;
    const std::string& typed = engine->input().inputString();
    if (typed.empty()) return;
    // Edits gather in a copy, so a frame's typing raises onValueChanged at most once.
    std::string next = text_;
    for (char c : typed) {
        if (c == '\n' || c == '\r') {
            focused_ = false;  // Return ends the typing; what follows is not this field's
            break;
        }
        if (c == '\b') EraseLast(next);
        else if (next.size() < characterLimit) next += c;
    }
    // Reached after Return too: what was typed before it is kept.
    SetText(std::move(next));
}

void InputField::Show() {
    if (!textLabel) textLabel = gameObject().GetComponentInChildren<Label>(true);
    if (!textLabel) return;
    if (text_.empty()) {
        textLabel->SetText(placeholder);
    } else if (text_.size() <= kShownBytes) {
        textLabel->SetText(text_);
    } else {
        // A long text (a pasted progress) shows its start only: one line, not a page of glyphs.
        std::size_t cut = kShownBytes;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        textLabel->SetText(text_.substr(0, cut) + "… (" + std::to_string(text_.size()) + " bytes)");
    }
}

}  // namespace engine::ui
