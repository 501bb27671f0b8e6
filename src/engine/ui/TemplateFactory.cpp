/*
 * Turns JSON templates into trees of objects with components. Load finds, parses and keeps a
 * template; Instantiate picks the wanted node, adds an inactive root under the parent and lets
 * Build walk the node's tree, handing each component's JSON to the maker registered for its type.
 * PropertyReader checks types and remembers which members were read, so that Finish can reject the
 * rest. Paths to other objects wait in TemplateBuild until the tree is complete and
 * ResolveReferences runs. Failures travel as TemplateError up to Instantiate, which destroys the
 * partial tree, logs the message and returns it.
 */
#include "engine/ui/TemplateFactory.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace engine::ui {

// --- PropertyReader

PropertyReader::PropertyReader(const JsonValue& object, std::string path, const std::string& file)
    : object_(object), path_(std::move(path)), file_(file) {}

std::string PropertyReader::MemberPath(std::string_view key) const { return path_ + "." + std::string(key); }

void PropertyReader::FailAt(const std::string& file, const std::string& path, int line, const std::string& what) {
    throw TemplateError(file + ": " + path + (line > 0 ? " (line " + std::to_string(line) + ")" : "") + ": " + what);
}

// An empty key blames the object itself. A member that is absent has no line of its own, so the
// object's line stands in.
void PropertyReader::Fail(std::string_view key, const std::string& what) const {
    const JsonValue* v = object_.Get(key);
    FailAt(file_, key.empty() ? path_ : MemberPath(key), v ? v->line() : object_.line(), what);
}

// Reading a member is what marks it as known to Finish; Has does not, so a maker that merely tests
// for a property still gets it reported as unknown.
const JsonValue* PropertyReader::Raw(std::string_view key) {
    const JsonValue* v = object_.Get(key);
    if (v) used_.emplace_back(key);
    return v;
}

// The key must be present, as Raw's result is used without a null check; the readers below test
// Has first.
const JsonValue& PropertyReader::Need(std::string_view key, JsonValue::Type type, const char* what) {
    const JsonValue* v = Raw(key);
    if (v->type() != type) Fail(key, std::string("expected ") + what + ", found " + JsonValue::TypeName(v->type()));
    return *v;
}

float PropertyReader::Number(std::string_view key, float fallback) {
    if (!Has(key)) return fallback;
    return static_cast<float>(Need(key, JsonValue::Type::Number, "a number").number());
}

int PropertyReader::Int(std::string_view key, int fallback) {
    if (!Has(key)) return fallback;
    const double v = Need(key, JsonValue::Type::Number, "a whole number").number();
    // Converting to int and back drops any fraction, so 3.0 passes as 3 while 3.5 comes back as 3
    // and is refused.
    if (v != static_cast<double>(static_cast<int>(v))) Fail(key, "expected a whole number");
    return static_cast<int>(v);
}

bool PropertyReader::Bool(std::string_view key, bool fallback) {
    if (!Has(key)) return fallback;
    return Need(key, JsonValue::Type::Bool, "true or false").boolean();
}

std::string PropertyReader::String(std::string_view key, const std::string& fallback) {
    if (!Has(key)) return fallback;
    return Need(key, JsonValue::Type::String, "a string").string();
}

PropertyReader::Pair PropertyReader::Vec(std::string_view key, Pair fallback) {
    if (!Has(key)) return fallback;
    const JsonValue& v = Need(key, JsonValue::Type::Array, "[x, y]");
    if (v.array().size() != 2 || !v.array()[0].isNumber() || !v.array()[1].isNumber()) Fail(key, "expected [x, y]");
    return {static_cast<float>(v.array()[0].number()), static_cast<float>(v.array()[1].number())};
}

std::array<float, 4> PropertyReader::Quad(std::string_view key, std::array<float, 4> fallback) {
    if (!Has(key)) return fallback;
    const JsonValue* v = Raw(key);
    if (v->isNumber()) {
        const auto n = static_cast<float>(v->number());
        return {n, n, n, n};
    }
    // Three numbers are refused because the shorthand covers one or two values only.
    if (!v->isArray() || v->array().empty() || v->array().size() == 3 || v->array().size() > 4)
        Fail(key, "expected a number or [a, b, c, d]");
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < v->array().size(); ++i) {
        if (!v->array()[i].isNumber()) Fail(key, "expected numbers");
        out[i] = static_cast<float>(v->array()[i].number());
    }
    if (v->array().size() == 1) out = {out[0], out[0], out[0], out[0]};
    // Two numbers fill the first and second pair: [8, 4] becomes 8, 8, 4, 4.
    if (v->array().size() == 2) out = {out[0], out[0], out[1], out[1]};
    return out;
}

Color PropertyReader::ColorValue(std::string_view key, const Color& fallback) {
    if (!Has(key)) return fallback;
    const std::string text = Need(key, JsonValue::Type::String, "a colour like \"#rrggbb\"").string();
    auto c = Color::FromHex(text);
    if (!c) Fail(key, "expected a colour like \"#rrggbb\" or \"#rrggbbaa\", found \"" + text + "\"");
    return *c;
}

// The result is the position in names, so reordering that list changes what callers receive. The
// names passed over are collected for the error message.
int PropertyReader::Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) {
    if (!Has(key)) return fallback;
    const std::string text = Need(key, JsonValue::Type::String, "a name").string();
    int i = 0;
    std::string list;
    for (auto n : names) {
        if (n == text) return i;
        list += (i ? ", " : "") + std::string(n);
        ++i;
    }
    Fail(key, "unknown value \"" + text + "\" (one of " + list + ")");
}

// Call it after the last read: a member not yet asked for by then is an error, even if it is spelt
// correctly.
void PropertyReader::Finish() {
    for (const auto& [k, v] : object_.object()) {
        if (std::find(used_.begin(), used_.end(), k) == used_.end())
            FailAt(file_, MemberPath(k), v.line(), "unknown property \"" + k + "\"");
    }
}

// --- TemplateBuild

void TemplateBuild::Reference(Object& from, const PropertyReader& props, std::string_view key, const std::string& path,
                              std::function<void(Object&)> set) {
    // Both the object's address and the callback are kept until ResolveReferences, so whatever
    // they refer to must live that long.
    refs_.push_back({&from, path, props.MemberPath(key), 0, std::move(set)});
}

void TemplateBuild::ResolveReferences() {
    for (auto& r : refs_) {
        Object* target = nullptr;
        if (!r.path.empty() && r.path[0] == '/') {
            // The root here is the object being instantiated. When just a part of a template is
            // made, a leading "/" therefore starts at that part and not at the template's own
            // root.
            target = root_.Find(std::string_view(r.path).substr(1));
        } else {
            target = r.from->Find(r.path);
        }
        if (!target) PropertyReader::FailAt(file_, r.where, r.line, "no object at \"" + r.path + "\"");
        r.set(*target);
    }
    refs_.clear();
}

// --- TemplateFactory

TemplateFactory::TemplateFactory(const Resources& resources, UiSystem* system) : resources_(resources), system_(system) {
    // The toolkit's types go in first, so a later Register under the same name replaces one of
    // them.
    RegisterToolkitComponents(*this);
}

void TemplateFactory::Register(const std::string& type, ComponentMaker maker) { makers_[type] = std::move(maker); }

Template TemplateFactory::Parse(std::string name, std::string file, std::string_view text) {
    Template t;
    t.name = std::move(name);
    t.file = std::move(file);
    try {
        t.root = JsonParse(text);
    } catch (const JsonSyntaxError& e) {
        // Rethrown with the file name in front, so callers have one error type to catch.
        throw TemplateError(t.file + ": " + e.what());
    }
    if (!t.root.isObject()) throw TemplateError(t.file + ": the template must be one JSON object (the root object)");
    return t;
}

const Template& TemplateFactory::Load(std::string_view name) {
    const std::string key = Resources::Key(name);
    if (auto it = loaded_.find(key); it != loaded_.end()) return *it->second;
    const std::string path = "UIComponent/" + std::string(name);
    auto file = resources_.Find(path, {".json"});
    if (!file) throw TemplateError("No screen template " + path + ".json under " + resources_.Root().string());
    auto text = resources_.LoadText(path, {".json"});
    if (!text) throw TemplateError("Cannot read " + file->string());
    std::string shown = std::filesystem::relative(*file, resources_.Root()).generic_string();
    auto t = std::make_unique<Template>(Parse(std::string(name), shown, *text));
    // Stored only after parsing succeeded, so a failed template is read again at the next call.
    // The returned reference stays valid as more templates are loaded, since each has its own
    // allocation.
    return *loaded_.emplace(key, std::move(t)).first->second;
}

InstantiateResult TemplateFactory::Instantiate(std::string_view templateName, Object& parent, std::string_view part,
                                               std::string_view name) {
    try {
        // Load can throw, which is what the catch is for; the inner Instantiate reports its own
        // template errors by return value, so they are not logged twice.
        return Instantiate(Load(templateName), parent, part, name);
    } catch (const TemplateError& e) {
        Log::Error(e.what());
        return {nullptr, e.what()};
    }
}

namespace {
// The JSON node and its path for a part of the template ("Items/Bubble").
const JsonValue* FindPart(const JsonValue& root, std::string_view part, std::string& path) {
    const JsonValue* at = &root;
    path = "$";
    while (!part.empty()) {
        const auto slash = part.find('/');
        const std::string_view want = part.substr(0, slash);
        part = slash == std::string_view::npos ? std::string_view{} : part.substr(slash + 1);
        const JsonValue* children = at->Get("children");
        if (!children || !children->isArray()) return nullptr;
        const JsonValue* next = nullptr;
        for (std::size_t i = 0; i < children->array().size(); ++i) {
            const JsonValue& c = children->array()[i];
            const JsonValue* n = c.Get("name");
            if (n && n->isString() && n->string() == want) {
                next = &c;
                path += ".children[" + std::to_string(i) + "]";
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}
}  // namespace

InstantiateResult TemplateFactory::Instantiate(const Template& tmpl, Object& parent, std::string_view part, std::string_view name) {
    Object* made = nullptr;
    try {
        std::string path;
        const JsonValue* node = FindPart(tmpl.root, part, path);
        if (!node) throw TemplateError(tmpl.file + ": no part \"" + std::string(part) + "\" in the template");
        const JsonValue* n = node->Get("name");
        // The caller's name wins, then the node's own, then the template's.
        std::string objectName = name.empty() ? (n && n->isString() ? n->string() : tmpl.name) : std::string(name);
        // Set before anything is built, so the catch below can destroy a partial tree; it stays
        // null when the part was not found.
        made = &parent.AddChild(objectName);
        // built inactive, so no component wakes up on a half-made tree
        made->SetActive(false);
        TemplateBuild build(system_, tmpl.file, *made);
        Build(*node, path, *made, build, tmpl.file);
        // Must run before activation, so that components wake up with their references already
        // set.
        build.ResolveReferences();
        const JsonValue* active = node->Get("active");
        // A missing "active" means true. Build leaves the value of a whole template's root to this
        // line, because the root has to stay inactive until here.
        made->SetActive(!active || !active->isBool() || active->boolean());
        return {made, {}};
    } catch (const TemplateError& e) {
        if (made) made->Destroy();
        Log::Error(e.what());
        return {nullptr, e.what()};
    }
}

void TemplateFactory::Build(const JsonValue& node, const std::string& path, Object& object, TemplateBuild& build,
                            const std::string& file) {
    if (!node.isObject()) PropertyReader::FailAt(file, path, node.line(), "expected an object");
    PropertyReader props(node, path, file);
    // The result is dropped, since the object already has its name; the read checks the type and
    // marks the member for Finish.
    props.String("name", object.name());
    const bool active = props.Bool("active", true);
    if (path != "$" && !active) object.SetActive(false);
    if (const JsonValue* rect = props.Raw("rect")) {
        if (!rect->isObject()) props.Fail("rect", "expected an object");
        PropertyReader r(*rect, props.MemberPath("rect"), file);
        RectTransform& rt = object.rect();
        // Applied before the individual fields so that they can override it: stretch with a
        // sizeDelta of [-20, 0] fills the parent less 20 units of width.
        if (r.Bool("stretch", false)) {
            rt.anchorMin = {0, 0};
            rt.anchorMax = {1, 1};
            rt.sizeDelta = {0, 0};
        }
        auto vec = [&](std::string_view key, Vec2& field) {
            // The present value is the fallback, so a field missing from the JSON keeps what the
            // object or stretch gave it.
            const auto p = r.Vec(key, {field.x, field.y});
            field = {p.x, p.y};
        };
        vec("anchorMin", rt.anchorMin);
        vec("anchorMax", rt.anchorMax);
        vec("pivot", rt.pivot);
        vec("anchoredPosition", rt.anchoredPosition);
        vec("sizeDelta", rt.sizeDelta);
        vec("localScale", rt.localScale);
        r.Finish();
    }
    // Gathered now but built after the components, so "children" counts as read before Finish
    // runs.
    std::vector<std::pair<const JsonValue*, std::string>> children;
    if (const JsonValue* list = props.Raw("children")) {
        if (!list->isArray()) props.Fail("children", "expected an array of objects");
        for (std::size_t i = 0; i < list->array().size(); ++i)
            children.emplace_back(&list->array()[i], path + ".children[" + std::to_string(i) + "]");
    }
    if (const JsonValue* list = props.Raw("components")) {
        if (!list->isArray()) props.Fail("components", "expected an array of objects");
        for (std::size_t i = 0; i < list->array().size(); ++i) {
            const JsonValue& c = list->array()[i];
            const std::string cpath = path + ".components[" + std::to_string(i) + "]";
            if (!c.isObject()) PropertyReader::FailAt(file, cpath, c.line(), "expected an object");
            PropertyReader cp(c, cpath, file);
            const std::string type = cp.String("type", "");
            if (type.empty()) PropertyReader::FailAt(file, cpath, c.line(), "a component needs its \"type\"");
            auto it = makers_.find(type);
            if (it == makers_.end()) cp.Fail("type", "unknown component type \"" + type + "\"");
            // The maker reads its own properties through cp, and what it leaves unread fails in
            // Finish below. The node's children are not built yet, so a maker that needs one has
            // to go through TemplateBuild::Reference.
            it->second(object, cp, build);
            cp.Finish();
        }
    }
    props.Finish();
    for (auto& [child, cpath] : children) {
        if (!child->isObject()) PropertyReader::FailAt(file, cpath, child->line(), "expected an object");
        const JsonValue* n = child->Get("name");
        // Unlike the root, which can fall back on the template's name, a child must bring its own:
        // FindPart looks children up by it.
        if (!n || !n->isString() || n->string().empty()) PropertyReader::FailAt(file, cpath, child->line(), "an object needs a \"name\"");
        Object& made = object.AddChild(n->string());
        // Going depth first in array order, the recursion shares one TemplateBuild, so references
        // from any depth are resolved together at the end.
        Build(*child, cpath, made, build, file);
    }
}

}  // namespace engine::ui
