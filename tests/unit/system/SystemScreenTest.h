/*
 * Drives a system screen by its tag and by object paths instead of by pointer input. A lookup
 * starts at the registry, goes through the screen's game object to the part at the path, and ends
 * at that part's button or label. The message box helpers take the same way with the popup's tag.
 */
#pragma once
// The chat screens' headless phone, with the system screens at hand.
#include "../chat/ChatScreenTest.h"
#include "../widgets/Parts.h"

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/widgets/UITextPopUp.h"

namespace game::test {

class SystemScreenTest : public ChatScreenTest {
public:
    template <class T> T& Screen(UITAG tag) {
        T* screen = registry().GetController<T>(tag);
        EXPECT_NE(screen, nullptr) << UITagName(tag);
        return *screen;
    }
    engine::Object& Part(UITAG tag, std::string_view path) {
        engine::Object* o = registry().GetController(tag)->gameObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    void Tap(UITAG tag, std::string_view path) { Part(tag, path).GetComponent<engine::ui::Button>()->onClick.Invoke(); }
    // A part without a label gives a marker text, so a comparison fails with something readable.
    std::string Text(UITAG tag, std::string_view path) {
        auto* label = Part(tag, path).GetComponent<engine::ui::Label>();
        return label ? label->text() : std::string("(no label)");
    }
    // The open message box: its text, and "yes".
    UITextPopUp& Box() { return Screen<UITextPopUp>(UITAG::TextPopup); }
    // Asks the screen stack, so it also answers when no box is open.
    bool BoxOpen() { return registry().StackContain(UITAG::TextPopup); }
    std::string BoxText() { return PartGet<engine::ui::Label>(Box(), "Panel/Text").text(); }
    void Yes() { Box().YesActionFunc(); }
    engine::Prefs& prefs() { return engine().prefs(); }
};

}  // namespace game::test
