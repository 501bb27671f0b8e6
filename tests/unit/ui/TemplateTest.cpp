/*
 * Feeds JSON template text to the template factory and checks either the object tree that comes
 * out or the exact wording of the error. Most tests go through the fixture's Try, which turns both
 * a failed parse and a failed build into one string and leaves the built object in `last` for the
 * lookups that follow. Tests that need a new name for the object, loading by resource name or a
 * second language call the factory themselves. A type has to be registered before a template that
 * uses it is built.
 */
#include "UiTestUtil.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::ui;

class TemplateTest : public ::testing::Test {
protected:
    // Instantiates template text; returns the error ("" on success).
    std::string Try(const std::string& text, std::string_view part = {}) {
        // The two stages fail differently: Parse throws TemplateError, while Instantiate hands its
        // message back in `made.error`. Both leave here as a plain string, so a test need not know
        // which stage refused the text.
        try {
            const Template t = TemplateFactory::Parse("Probe", "UIComponent/Probe.json", text);
            auto made = ui.system().templates().Instantiate(t, ui.root(), part);
            last = made.object;
            return made.error;
        } catch (const TemplateError& e) {
            // `last` is not assigned on this path and still holds the object of an earlier call,
            // so look at it only after Try has returned "".
            return e.what();
        }
    }
    // Declared before `ui`, so the capture is in place before the toolkit is constructed and
    // outlives its destruction.
    engine::LogCapture quiet;
    ui_test::Ui ui;
    engine::Object* last = nullptr;
};

TEST_F(TemplateTest, BuildsObjectsComponentsAndReferences) {
    // The references cover both path forms: "Viewport/Content" is looked up from the object that
    // carries the component, "/Ok/Text" from the template's root, whose own name is not part of
    // the path. Both point at children written after the components, so they can be resolved only
    // once the children exist.
    const std::string error = Try(R"({
      "name": "Screen",
      "rect": {"stretch": true},
      "children": [
        {"name": "List", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
         "components": [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport"}],
         "children": [{"name": "Viewport", "rect": {"stretch": true}, "components": [{"type": "RectMask"}],
                       "children": [{"name": "Content"}]}]},
        {"name": "Ok", "active": false, "components": [{"type": "Image", "color": "#ff000080"}, {"type": "Button", "target": "/Ok/Text"}],
         "children": [{"name": "Text", "components": [{"type": "Label", "text": "OK", "fontSize": 30, "alignment": "MiddleCenter"}]}]}
      ]})");
    ASSERT_EQ(error, "");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), "Screen");
    EXPECT_TRUE(last->activeSelf());
    auto* scroll = last->Find("List")->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content, last->Find("List/Viewport/Content"));
    EXPECT_EQ(scroll->viewport, last->Find("List/Viewport"));
    EXPECT_EQ(last->Find("List")->rect().sizeDelta, (engine::Vec2{-20, -20}));
    engine::Object* ok = last->Find("Ok");
    EXPECT_FALSE(ok->activeSelf());
    // Eight digits carry the alpha: 0x80 is 128 of 255, and it must survive the conversion to
    // Color and back unchanged.
    EXPECT_EQ(ok->GetComponent<Image>()->color.ToHex(), "#ff000080");
    // The template names an object, but the button holds a component: the reference ends at the
    // Label found on that object.
    EXPECT_EQ(ok->GetComponent<Button>()->targetGraphic, last->Find("Ok/Text")->GetComponent<Label>());
    EXPECT_EQ(last->Find("Ok/Text")->GetComponent<Label>()->horizontalAlign, HorizontalAlign::Center);
}

TEST_F(TemplateTest, InstantiatesOnePartUnderANewName) {
    const std::string text = R"({"name": "Items", "children": [
        {"name": "Card", "components": [{"type": "Label", "text": "card"}], "children": [{"name": "Title"}]},
        {"name": "Chip"}]})";
    // With a part given, that child becomes the object made, together with its own children;
    // "Items" around it is left out.
    ASSERT_EQ(Try(text, "Card"), "");
    EXPECT_EQ(last->name(), "Card");
    EXPECT_NE(last->Find("Title"), nullptr);
    const Template t = TemplateFactory::Parse("Items", "UIComponent/Items.json", text);
    // The fourth argument replaces the name written in the template; the Try above, which passes
    // none, kept "Card".
    auto second = ui.system().templates().Instantiate(t, ui.root(), "Card", "Card7");
    ASSERT_TRUE(second);
    EXPECT_EQ(second.object->name(), "Card7");
    EXPECT_NE(Try(text, "Nothing").find("no part \"Nothing\""), std::string::npos);
}

TEST_F(TemplateTest, ErrorsNameTheFileTheJsonPathAndTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\"name\": \"A\",\n \"components\": [{\"type\": \"Imag\"}]}",
         "UIComponent/Probe.json: $.components[0].type (line 2): unknown component type \"Imag\""},
        {"{\"name\": \"A\", \"children\": [{\"name\": \"B\",\n \"components\": [{\"type\": \"Image\", \"color\": \"red\"}]}]}",
         "UIComponent/Probe.json: $.children[0].components[0].color (line 2): expected a colour like \"#rrggbb\" or \"#rrggbbaa\", found \"red\""},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Label\", \"fontSzie\": 30}]}",
         "UIComponent/Probe.json: $.components[0].fontSzie (line 1): unknown property \"fontSzie\""},
        {"{\"name\": \"A\", \"rect\": {\"pivot\": [0.5]}}", "UIComponent/Probe.json: $.rect.pivot (line 1): expected [x, y]"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"ScrollRect\", \"content\": \"Missing\"}]}",
         "UIComponent/Probe.json: $.components[0].content: no object at \"Missing\""},
        {"{\"name\": \"A\", \"children\": [{\"components\": []}]}", "UIComponent/Probe.json: $.children[0] (line 1): an object needs a \"name\""},
        {"{\"name\": \"A\",\n\n \"children\": [}", "UIComponent/Probe.json: line 3, column 15: unexpected character '}'"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Image\", \"imageType\": \"Tiled\"}]}",
         "UIComponent/Probe.json: $.components[0].imageType (line 1): unknown value \"Tiled\" (one of Simple, Sliced, Filled)"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Animator\", \"triggers\": {\"Push\": \"Nope\"}}]}",
         "UIComponent/Probe.json: $.components[0].triggers.Push (line 1): no timeline \"Nope\""},
    };
    for (const auto& c : cases) {
        // Counted anew for each case, then compared after a frame has run, which gives objects
        // discarded by a failed build time to leave the root.
        const std::size_t before = ui.root().childCount();
        EXPECT_EQ(Try(c.text), c.expected);
        ui.Frame();
        EXPECT_EQ(ui.root().childCount(), before) << "nothing half-made stays behind: " << c.text;
    }
}

TEST_F(TemplateTest, LoadsByResourceNameAndReportsAMissingOne) {
    // This overload takes a resource name instead of a parsed template. A missing file comes back
    // as a false result with the path in its message, not as an exception.
    auto missing = ui.system().templates().Instantiate("NoSuchScreen", ui.root());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("UIComponent/NoSuchScreen.json"), std::string::npos) << missing.error;
    auto gallery = ui.system().templates().Instantiate("gallery", ui.root());  // names ignore letter case
    ASSERT_TRUE(gallery) << gallery.error;
    EXPECT_NE(gallery.object->Find("Scroll/Content/Buttons/Like"), nullptr);
}

TEST_F(TemplateTest, GameTypesRegisterNextToTheToolkits) {
    struct Screen : engine::Component {
        std::string uiType;
    };
    // The registered function adds the component itself and reads its properties by name with a
    // fallback. The template below says "PopUp" rather than the fallback "Normal", so the check
    // shows that the value was really read.
    ui.system().templates().Register("TestScreen", [](engine::Object& o, PropertyReader& p, TemplateBuild&) {
        o.AddComponent<Screen>().uiType = p.String("uiType", "Normal");
    });
    ASSERT_EQ(Try(R"({"name": "S", "components": [{"type": "TestScreen", "uiType": "PopUp"}]})"), "");
    EXPECT_EQ(last->GetComponent<Screen>()->uiType, "PopUp");
}

TEST_F(TemplateTest, TextsByLanguageForPreviews) {
    ui_test::Ui chinese(1080, 1920, false, 41);
    // One parsed template serves both languages, so the text is chosen when it is instantiated:
    // the default `ui` takes key "10", the one created with 41 takes key "41".
    const Template t = TemplateFactory::Parse("L", "UIComponent/L.json",
                                              R"({"name": "L", "components": [{"type": "Label", "text": {"10": "Hello", "41": "你好"}}]})");
    auto en = ui.system().templates().Instantiate(t, ui.root());
    auto zh = chinese.system().templates().Instantiate(t, chinese.root());
    EXPECT_EQ(en.object->GetComponent<Label>()->text(), "Hello");
    EXPECT_EQ(zh.object->GetComponent<Label>()->text(), "你好");
}

}  // namespace
