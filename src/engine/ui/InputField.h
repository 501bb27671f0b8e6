#pragma once
// A one-line text input: a tap focuses it (and takes the focus from every other field of the
// scene); while focused it takes the frame's typed text (Input::inputString), '\b' erasing the
// last character. The text is shown on its label; an empty field shows its placeholder instead.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

#include <string>

namespace engine::ui {

class Label;

class InputField : public Component, public PointerClickHandler {
public:
    Label* textLabel = nullptr;  // shows the text (or the placeholder)
    std::string placeholder;
    std::size_t characterLimit = 4096;  // bytes; typing beyond it is dropped
    static constexpr std::size_t kShownBytes = 48;  // a longer text shows its start and its length
    Signal<> onValueChanged;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool focused() const { return focused_; }
    void Focus();
    void Blur() { focused_ = false; }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override { Show(); }
    void Update(float dt) override;
    void OnDisable() override { focused_ = false; }

private:
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
