/*
 * Connects template type names to functions that build the widgets. Each maker adds its component
 * to the object and fills it from the template's properties, keeping the component's own default
 * where it passes one. Links to other objects go through build.Reference, whose callback receives
 * the target and stores it in the component. Unusable values are reported through Fail or FailAt
 * with the place of the property.
 */
#include "game/widgets/WidgetTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/ClickEvent.h"
#include "game/widgets/DragFallbackReciever.h"
#include "game/widgets/LanguageText.h"
#include "game/widgets/NotchAdjustment.h"
#include "game/widgets/ScreenMaker.h"
#include "game/widgets/TMPTextAdjustment.h"
#include "game/widgets/UIButtonSound.h"
#include "game/widgets/UIPageView.h"
#include "game/widgets/UIPageViewDot.h"
#include "game/widgets/UITextPopUp.h"

#include <charconv>

namespace game {

namespace {

using engine::Object;
using engine::ui::PropertyReader;
using engine::ui::TemplateBuild;

// A reference to another object of the template that must carry component T.
template <class T>
void ReferenceComponent(Object& from, PropertyReader& p, TemplateBuild& build, std::string_view key, T*& field, const char* what) {
    // An absent key leaves the field untouched, which makes the reference optional. The callback
    // holds the address of the field, so the component must stay where it is until the reference
    // is resolved.
    if (!p.Has(key)) return;
    build.Reference(from, p, key, p.String(key, ""), [&field, file = build.file(), where = p.MemberPath(key), what](Object& t) {
        field = t.GetComponent<T>();
        if (!field) PropertyReader::FailAt(file, where, 0, "the object " + t.name() + " has no " + what);
    });
}

// The whole text must be a number: "41" gives 41, while "41a" stops before the end and fails, as
// does an empty key. The key argument only tells the error message which property to name.
std::int32_t LanguageKey(PropertyReader& p, std::string_view key, const std::string& text) {
    std::int32_t code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec != std::errc() || end != text.data() + text.size()) p.Fail(key, "\"" + text + "\" is not a language number (10, 41)");
    return code;
}

void MakeClickEvent(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& c = o.AddComponent<ClickEvent>();
    c.moveCancelBound = p.Number("moveCancelBound", c.moveCancelBound);
}

void MakeNotch(Object& o, PropertyReader& p, TemplateBuild& build) {
    auto& n = o.AddComponent<NotchAdjustment>();
    n.TopShift = p.Bool("TopShift", false);
    n.BottomShift = p.Bool("BottomShift", false);
    // Shifted once, when the screen is made (after every part exists).
    build.Reference(o, p, "ShiftGroup", p.String("ShiftGroup", ""), [&n](Object& group) {
        n.ShiftGroup = &group;
        // Without a current engine the group is remembered but not shifted.
        if (engine::Engine* engine = engine::Engine::Current())
            n.Apply(engine->platform().GetSafeArea(), engine->platform().DisplayHeight());
    });
}

void MakePageView(Object& o, PropertyReader& p, TemplateBuild& build) {
    auto& v = o.AddComponent<UIPageView>();
    // The scroll view is required because the page view reads its content and viewport; dots and
    // prototype may be left out, and UIPageView tests both for null.
    if (!p.Has("scrollview")) p.Fail("", "a UIPageView needs its \"scrollview\"");
    ReferenceComponent(o, p, build, "scrollview", v.scrollview, "ScrollRect");
    ReferenceComponent(o, p, build, "pageDots", v.pageDots, "UIPageViewDot");
    if (p.Has("gridPrototype")) {
        // Stores the object rather than its GridLayout, since SetMaxPage copies the rectangle as
        // well as the layout settings.
        build.Reference(o, p, "gridPrototype", p.String("gridPrototype", ""), [&v, file = build.file(), where = p.MemberPath("gridPrototype")](Object& t) {
            if (!t.GetComponent<engine::ui::GridLayout>()) PropertyReader::FailAt(file, where, 0, "the object " + t.name() + " has no GridLayout");
            v.gridPrototype = &t;
        });
    }
}

void MakePageDots(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& d = o.AddComponent<UIPageViewDot>();
    d.DotImage = p.String("DotImage", "");
    d.SelectDotImage = p.String("SelectDotImage", "");
    const auto size = p.Vec("dotSize", {d.dotSize.x, d.dotSize.y});
    d.dotSize = {size.x, size.y};
    // The default 0 matches no dot, so after SetPageCount none is selected until selectPage is
    // called.
    d.CurrentPageCount = p.Int("CurrentPageCount", 0);
}

void MakeTextAdjustment(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& t = o.AddComponent<TMPTextAdjustment>();
    t.m_saver.TextID = p.Int("TextID", 0);
    if (const engine::ui::JsonValue* rows = p.Raw("sizes")) {
        // "sizes": {"41": [min, max], "10": [min, max]} by system-language code
        if (!rows->isObject()) p.Fail("sizes", "expected an object of [min, max] by language number");
        for (const auto& [key, value] : rows->object()) {
            // The order of the tests matters: the type and length are known before the two
            // elements are read.
            const bool pair = value.isArray() && value.array().size() == 2 && value.array()[0].isNumber() && value.array()[1].isNumber();
            if (!pair) p.Fail("sizes", "\"" + key + "\" must be [min, max]");
            TMPParamTank row;
            // The key is a system-language number and is translated to the game's own numbering
            // before it is stored; MakeLanguageText keeps its keys untranslated.
            row.LanguageID = static_cast<std::int32_t>(TMPTextAdjustment::TranslateSystemToCustom(LanguageKey(p, "sizes", key)));
            // The cast drops any fraction, so a size of 18.7 becomes 18.
            row.MinSize = static_cast<std::int32_t>(value.array()[0].number());
            row.MaxSize = static_cast<std::int32_t>(value.array()[1].number());
            t.m_saver.DataList.push_back(row);
        }
    }
}

void MakeLanguageText(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& t = o.AddComponent<LanguageText>();
    const engine::ui::JsonValue* texts = p.Raw("texts");
    // The loop below dereferences `texts`, so this relies on Fail not returning.
    if (!texts || !texts->isObject()) p.Fail("texts", "expected an object of texts by language number");
    for (const auto& [key, value] : texts->object()) {
        if (!value.isString()) p.Fail("texts", "\"" + key + "\" must be a string");
        // Keys are compared as numbers, so "10" and "010" name the same entry and the later one
        // replaces the earlier.
        t.texts[LanguageKey(p, "texts", key)] = value.string();
    }
}

}  // namespace

// These names are the type names templates use, so changing a string here, its odd spelling
// included, breaks the templates that contain it.
void RegisterWidgetTypes(engine::ui::TemplateFactory& f) {
    f.Register("ClickEvent", MakeClickEvent);
    f.Register("DragFallbackReciever", [](Object& o, PropertyReader&, TemplateBuild&) { o.AddComponent<DragFallbackReciever>(); });
    f.Register("UIPageView", MakePageView);
    f.Register("UIPageViewDot", MakePageDots);
    f.Register("NotchAdjustment", MakeNotch);
    f.Register("UIButtonSound", [](Object& o, PropertyReader&, TemplateBuild&) { o.AddComponent<UIButtonSound>(); });
    f.Register("TMPTextAdjustment", MakeTextAdjustment);
    f.Register("LanguageText", MakeLanguageText);
    RegisterScreen<UITextPopUp>(f, "UITextPopUp");
}

}  // namespace game
