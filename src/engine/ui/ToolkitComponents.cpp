// The template readers of the toolkit's component types (docs/templates.md lists their properties).
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Shared by images and labels. The component must already be attached, since its current colour
// serves as the default when the template gives none. The caller decides the default for raycasts:
// MakeImage passes true, MakeLabel false.
void ReadGraphic(Graphic& g, PropertyReader& p, bool raycastDefault) {
    g.color = p.ColorValue("color", g.color);
    g.raycastTarget = p.Bool("raycastTarget", raycastDefault);
    // Choice gives the index of the name in the list, so the list has to stay in the order of the
    // enum: "Wave" gives 2, and an absent member gives the last argument, 0. The other casts of
    // Choice in these readers rely on the same match.
    g.material = static_cast<Material>(p.Choice("material", {"Default", "Fade", "Wave"}, 0));
    if (const JsonValue* floats = p.Raw("floats")) {
        // The loop below reads object() and number() with no further check, so it depends on Fail
        // not returning.
        if (!floats->isObject()) p.Fail("floats", "expected an object of numbers");
        for (const auto& [k, v] : floats->object()) {
            if (!v.isNumber()) p.Fail("floats", "\"" + k + "\" must be a number");
            g.SetFloat(k, static_cast<float>(v.number()));
        }
    }
}

void MakeImage(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& im = o.AddComponent<Image>();
    ReadGraphic(im, p, true);
    im.sprite.path = p.String("sprite", "");
    const auto b = p.Quad("border", {0, 0, 0, 0});
    im.sprite.border = {b[0], b[1], b[2], b[3]};
    im.sprite.pixelsPerUnit = p.Number("pixelsPerUnit", 1);
    if (im.sprite.pixelsPerUnit <= 0) p.Fail("pixelsPerUnit", "must be above 0");
    im.type = static_cast<Image::Type>(p.Choice("imageType", {"Simple", "Sliced", "Filled"}, 0));
    im.fillMethod = static_cast<Image::FillMethod>(p.Choice("fillMethod", {"Horizontal", "Vertical"}, 0));
    im.fillOrigin = p.Int("fillOrigin", 0);
    im.fillAmount = p.Number("fillAmount", 1);
    im.preserveAspect = p.Bool("preserveAspect", false);
    im.cover = p.Bool("cover", false);
    const auto align = p.Vec("coverAlign", {0.5f, 0.5f});
    if (align.x < 0 || align.x > 1 || align.y < 0 || align.y > 1) p.Fail("coverAlign", "must be fractions from 0 to 1");
    im.coverAlign = {align.x, align.y};
    if (im.cover && im.preserveAspect) p.Fail("cover", "a picture is either fitted whole (preserveAspect) or covers its rectangle, not both");
    im.cornerRadius = p.Number("cornerRadius", 0);
}

void MakeLabel(Object& o, PropertyReader& p, TemplateBuild& build) {
    auto& l = o.AddComponent<Label>();
    ReadGraphic(l, p, false);
    if (const JsonValue* t = p.Raw("text")) {
        if (t->isString()) {
            l.SetText(t->string());
        } else if (t->isObject()) {
            // a text per system-language number, for previews ("10", "41", "default")
            const std::string lang = std::to_string(build.system() ? build.system()->language() : 10);
            const JsonValue* chosen = t->Get(lang);
            // With language 41 the order is "41", then "default", then the first member of the
            // object, whatever its key. Only an empty object leaves chosen null, and then the
            // label keeps the text it had.
            if (!chosen) chosen = t->Get("default");
            if (!chosen && !t->object().empty()) chosen = &t->object().front().second;
            if (chosen && !chosen->isString()) p.Fail("text", "the texts must be strings");
            if (chosen) l.SetText(chosen->string());
        } else {
            p.Fail("text", "expected a string, or an object of strings by language number");
        }
    }
    l.fontSize = p.Number("fontSize", l.fontSize);
    l.enableAutoSizing = p.Bool("autoSize", false);
    l.fontSizeMin = p.Number("fontSizeMin", l.fontSizeMin);
    l.fontSizeMax = p.Number("fontSizeMax", l.fontSizeMax);
    // The order of the bounds is checked only with autoSize on, so a template without it may give
    // 20 and 12. Equal bounds pass, and a bound the template leaves out is compared with the
    // label's own default.
    if (l.enableAutoSizing && l.fontSizeMin > l.fontSizeMax) p.Fail("fontSizeMin", "is above fontSizeMax");
    l.enableWordWrapping = p.Bool("wrap", true);
    l.richText = p.Bool("richText", true);
    l.bold = p.Bool("bold", false);
    l.lineSpacing = p.Number("lineSpacing", 1);
    l.spriteSet = p.String("spriteSet", l.spriteSet);
    const int a = p.Choice("alignment",
                           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                            "LowerCenter", "LowerRight"},
                           0);
    // The nine names run row by row, three to a row, so the remainder is the column and the
    // quotient the row: "MiddleRight" is index 5, giving column 2 (right) and row 1 (middle). Both
    // enums must count from 0 in that order.
    l.horizontalAlign = static_cast<HorizontalAlign>(a % 3);
    l.verticalAlign = static_cast<VerticalAlign>(a / 3);
    if (!l.richText) {
        // The text was stored while richText still had its initial value, so it is set again now
        // that the flag is off. Passing through an empty text makes the second call a real change,
        // and the copy is needed because the first call replaces the label's text.
        const std::string text = l.text();
        l.SetText("");
        l.SetText(text);
    }
}

void MakeButton(Object& o, PropertyReader& p, TemplateBuild& build) {
    auto& b = o.AddComponent<Button>();
    b.SetInteractable(p.Bool("interactable", true));
    b.normalColor = p.ColorValue("normalColor", b.normalColor);
    b.highlightedColor = p.ColorValue("highlightedColor", b.highlightedColor);
    b.pressedColor = p.ColorValue("pressedColor", b.pressedColor);
    b.disabledColor = p.ColorValue("disabledColor", b.disabledColor);
    if (p.Has("target")) {
        const std::string path = p.String("target", "");
        // The lambda holds copies of the file name and member path instead of the reader, so the
        // error can name the template even if it runs after this reader is done. The button is
        // held by reference and must still exist then.
        build.Reference(o, p, "target", path, [&b, file = build.file(), where = p.MemberPath("target")](Object& t) {
            b.targetGraphic = t.GetComponent<Graphic>();
            if (!b.targetGraphic) PropertyReader::FailAt(file, where, 0, "the object " + t.name() + " has no image or label");
        });
    }
}

void MakeInputField(Object& o, PropertyReader& p, TemplateBuild& build) {
    auto& f = o.AddComponent<InputField>();
    f.placeholder = p.String("placeholder", "");
    // The limit is raised to at least 1 before the cast: 0 and -5 both become 1, while a negative
    // number cast straight to size_t would become a huge limit.
    f.characterLimit = static_cast<std::size_t>(std::max(1, p.Int("characterLimit", static_cast<int>(f.characterLimit))));
    if (p.Has("text")) {
        build.Reference(o, p, "text", p.String("text", ""), [&f, file = build.file(), where = p.MemberPath("text")](Object& t) {
            f.textLabel = t.GetComponent<Label>();
            if (!f.textLabel) PropertyReader::FailAt(file, where, 0, "the object " + t.name() + " has no label");
        });
    }
}

void MakeScrollRect(Object& o, PropertyReader& p, TemplateBuild& build) {
    auto& s = o.AddComponent<ScrollRect>();
    s.horizontal = p.Bool("horizontal", false);
    s.vertical = p.Bool("vertical", true);
    s.movementType = static_cast<ScrollRect::MovementType>(p.Choice("movementType", {"Unrestricted", "Elastic", "Clamped"}, 1));
    s.elasticity = p.Number("elasticity", s.elasticity);
    s.inertia = p.Bool("inertia", true);
    s.decelerationRate = p.Number("decelerationRate", s.decelerationRate);
    s.scrollSensitivity = p.Number("scrollSensitivity", s.scrollSensitivity);
    // The content is the one required member here; viewport may be left out, and then s.viewport
    // keeps its initial value.
    if (!p.Has("content")) p.Fail("", "a ScrollRect needs its \"content\" (a path below it)");
    build.Reference(o, p, "content", p.String("content", ""), [&s](Object& t) { s.content = &t; });
    if (p.Has("viewport")) build.Reference(o, p, "viewport", p.String("viewport", ""), [&s](Object& t) { s.viewport = &t; });
}

// Common part of the line and grid readers. Unlike in MakeLabel, the nine-way index is cast whole
// to TextAnchor, so "MiddleRight" is stored as 5 and not split into column and row.
void ReadGroup(LayoutGroup& g, PropertyReader& p) {
    const auto pad = p.Quad("padding", {0, 0, 0, 0});  // left, right, top, bottom
    g.padding = {pad[0], pad[1], pad[2], pad[3]};
    g.childAlignment = static_cast<TextAnchor>(p.Choice("childAlignment",
                                                        {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                         "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                                                        0));
}

// Serves VerticalLayout and HorizontalLayout, which must offer the same field names. Their spacing
// is a single number, while MakeGrid reads a pair under the same member name.
template <class T> void MakeLine(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& g = o.AddComponent<T>();
    ReadGroup(g, p);
    g.spacing = p.Number("spacing", 0);
    g.childControlWidth = p.Bool("childControlWidth", false);
    g.childControlHeight = p.Bool("childControlHeight", false);
    g.childForceExpandWidth = p.Bool("childForceExpandWidth", false);
    g.childForceExpandHeight = p.Bool("childForceExpandHeight", false);
    g.reverseArrangement = p.Bool("reverseArrangement", false);
}

void MakeGrid(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& g = o.AddComponent<GridLayout>();
    ReadGroup(g, p);
    const auto cell = p.Vec("cellSize", {100, 100});
    g.cellSize = {cell.x, cell.y};
    const auto sp = p.Vec("spacing", {0, 0});
    g.spacing = {sp.x, sp.y};
    g.constraint = static_cast<GridLayout::Constraint>(p.Choice("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, 0));
    g.constraintCount = p.Int("constraintCount", 2);
    // Checked whatever the constraint is, so a Flexible grid with a count of 0 is refused as well.
    if (g.constraintCount < 1) p.Fail("constraintCount", "must be at least 1");
}

void MakeFitter(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& f = o.AddComponent<ContentSizeFitter>();
    f.horizontalFit = static_cast<ContentSizeFitter::FitMode>(p.Choice("horizontalFit", {"Unconstrained", "MinSize", "PreferredSize"}, 0));
    f.verticalFit = static_cast<ContentSizeFitter::FitMode>(p.Choice("verticalFit", {"Unconstrained", "MinSize", "PreferredSize"}, 0));
}

void MakeScaleToFit(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& f = o.AddComponent<ScaleToFit>();
    const auto size = p.Vec("size", {1080, 1920});
    if (size.x <= 0 || size.y <= 0) p.Fail("size", "must be above 0 in both directions");
    f.size = {size.x, size.y};
    f.mode = static_cast<ScaleToFit::Mode>(p.Choice("mode", {"Contain", "Cover"}, 0));
    f.maxScale = p.Number("maxScale", 0);
}

// A size the template leaves out is stored as -1, which keeps it apart from an explicit 0.
void MakeElement(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& e = o.AddComponent<LayoutElement>();
    e.ignoreLayout = p.Bool("ignoreLayout", false);
    e.minWidth = p.Number("minWidth", -1);
    e.minHeight = p.Number("minHeight", -1);
    e.preferredWidth = p.Number("preferredWidth", -1);
    e.preferredHeight = p.Number("preferredHeight", -1);
    e.flexibleWidth = p.Number("flexibleWidth", -1);
    e.flexibleHeight = p.Number("flexibleHeight", -1);
}

void MakeGroup(Object& o, PropertyReader& p, TemplateBuild&) {
    auto& g = o.AddComponent<CanvasGroup>();
    g.alpha = p.Number("alpha", 1);
    g.blocksRaycasts = p.Bool("blocksRaycasts", true);
    g.interactable = p.Bool("interactable", true);
}

void MakeAudio(Object& o, PropertyReader& p, TemplateBuild& build) {
    // The kind is read before the component is added because it is a constructor argument; the
    // other Make readers add the component first and fill it in after.
    const auto kind = static_cast<audio::AudioSource::Kind>(p.Choice("kind", {"Music", "Effect"}, 1));
    // With no system the source is made with a null backend, so templates can also be built
    // outside a UiSystem.
    auto& a = o.AddComponent<audio::AudioSource>(build.system() ? build.system()->audio() : nullptr, kind);
    a.clip = p.String("clip", "");
    a.loop = p.Bool("loop", false);
    a.playOnAwake = p.Bool("playOnAwake", false);
    a.SetVolume(p.Number("volume", 1));
}

}  // namespace

std::shared_ptr<AnimatorController> ReadAnimatorController(PropertyReader& p);

// Pairs each component type name with the reader that builds it. The names are the keys templates
// use, so renaming one breaks the templates that mention it.
void RegisterToolkitComponents(TemplateFactory& f) {
    f.Register("Image", MakeImage);
    f.Register("Label", MakeLabel);
    f.Register("Button", MakeButton);
    f.Register("ScrollRect", MakeScrollRect);
    f.Register("InputField", MakeInputField);
    f.Register("TextScale", [](Object& o, PropertyReader& p, TemplateBuild&) { o.AddComponent<TextScale>().factor = p.Number("factor", 1); });
    f.Register("VerticalLayout", MakeLine<VerticalLayout>);
    f.Register("HorizontalLayout", MakeLine<HorizontalLayout>);
    f.Register("GridLayout", MakeGrid);
    f.Register("ContentSizeFitter", MakeFitter);
    f.Register("ScaleToFit", MakeScaleToFit);
    f.Register("LayoutElement", MakeElement);
    f.Register("CanvasGroup", MakeGroup);
    f.Register("RectMask", [](Object& o, PropertyReader&, TemplateBuild&) { o.AddComponent<RectMask>(); });
    // The controller is read first, being a constructor argument. The speed comes from the same
    // reader, so it sits beside the controller's own members in the template.
    f.Register("Animator", [](Object& o, PropertyReader& p, TemplateBuild&) {
        auto& a = o.AddComponent<Animator>(ReadAnimatorController(p));
        a.speed = p.Number("speed", 1);
    });
    f.Register("AudioSource", MakeAudio);
}

}  // namespace engine::ui
