/*
 * Types into input fields through the engine's input, a frame at a time, and checks the text they
 * keep and the text their labels show.
 */
#include "UiTestUtil.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::ui;

// Types into the frame's input, as the platform does, and runs the frame.
void Type(ui_test::Ui& ui, const std::string& text) {
    // The once flag lets the text in on the hook's first call only, so hooks from earlier calls
    // add nothing in later frames. The hook holds a reference to ui, which has to outlive it.
    ui.engine().AddInputHook([&ui, text, once = true]() mutable {
        if (once) ui.engine().input().AddText(text);
        once = false;
    });
    ui.Frame();
}

TEST(InputFieldTest, TakesTypedTextOnlyWhileFocusedAndErasesWholeCharacters) {
    ui_test::Ui ui;
    auto make = [&](const char* name) -> InputField& {
        auto& o = ui.Target(ui.root(), name, 0, 0, 400, 100);
        o.AddChild("Text").AddComponent<Label>();
        auto& f = o.AddComponent<InputField>();
        f.placeholder = "week";
        return f;
    };
    InputField& a = make("A");
    InputField& b = make("B");
    ui.Frame();
    EXPECT_EQ(a.textLabel->text(), "week") << "an empty field shows its placeholder";
    Type(ui, "ignored");
    EXPECT_EQ(a.text(), "");
    a.Focus();
    Type(ui, "週3");
    Type(ui, "\b\b4");
    EXPECT_EQ(a.text(), "4") << "the erase key takes the 3, then the three bytes of 週";
    b.Focus();
    EXPECT_FALSE(a.focused()) << "one field has the focus at a time";
    Type(ui, "x\ny");
    EXPECT_EQ(b.text(), "x") << "Return ends the typing";
    // The limit also cuts text set from code, not just typed text.
    b.characterLimit = 3;
    b.SetText("abcdef");
    EXPECT_EQ(b.text(), "abc");
    // Only the label is shortened: it shows the first kShownBytes bytes and the full length.
    a.SetText(std::string(200, 'Q'));
    EXPECT_EQ(a.textLabel->text(), std::string(InputField::kShownBytes, 'Q') + "… (200 bytes)") << "a long text shows its start";
}

}  // namespace
