#pragma once
// Screen templates: resources/UIComponent/<Name>.json, a tree of objects with their rectangles
// and components (docs/templates.md). The factory knows how to make each component type from its
// JSON properties; the game registers its own types next to the toolkit's. Instantiating makes
// the objects under a parent, the whole template or one part of it. Every error names the file,
// the JSON path and the line, and leaves nothing half-made behind.
#include "engine/ui/Geometry.h"
#include "engine/ui/Json.h"

#include <array>
#include <initializer_list>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Component;
class Resources;
}  // namespace engine

namespace engine::ui {

class UiSystem;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the members of one JSON object, checking their types; members nobody asked for are an
// error when Finish() runs (a misspelt property is never silently ignored).
class PropertyReader {
public:
    PropertyReader(const JsonValue& object, std::string path, const std::string& file);

    const std::string& path() const { return path_; }
    bool Has(std::string_view key) const { return object_.Get(key) != nullptr; }
    const JsonValue* Raw(std::string_view key);
    float Number(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, const std::string& fallback);
    // [x, y]
    struct Pair {
        float x, y;
    };
    Pair Vec(std::string_view key, Pair fallback);
    // [a, b, c, d] (fewer numbers repeat: [v] or [h, v])
    std::array<float, 4> Quad(std::string_view key, std::array<float, 4> fallback);
    // "#rrggbb" or "#rrggbbaa"
    Color ColorValue(std::string_view key, const Color& fallback);
    // One of the names; the index of it.
    int Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback);
    void Finish();

    [[noreturn]] void Fail(std::string_view key, const std::string& what) const;
    [[noreturn]] static void FailAt(const std::string& file, const std::string& path, int line, const std::string& what);
    std::string MemberPath(std::string_view key) const;
    const std::string& file() const { return file_; }

private:
    const JsonValue& Need(std::string_view key, JsonValue::Type type, const char* what);
    const JsonValue& object_;
    std::string path_;
    const std::string& file_;
    std::vector<std::string> used_;
};

// What a component maker gets besides its properties.
class TemplateBuild {
public:
    TemplateBuild(UiSystem* system, const std::string& file, Object& root) : system_(system), file_(file), root_(root) {}
    UiSystem* system() const { return system_; }
    const std::string& file() const { return file_; }
    // Resolves an object path after the whole tree is made: relative to `from`, or from the
    // instantiated root when it starts with "/". The callback gets the object.
    void Reference(Object& from, const PropertyReader& props, std::string_view key, const std::string& path,
                   std::function<void(Object&)> set);
    void ResolveReferences();

private:
    struct Ref {
        Object* from;
        std::string path, where;
        int line;
        std::function<void(Object&)> set;
    };
    UiSystem* system_;
    const std::string& file_;
    Object& root_;
    std::vector<Ref> refs_;
};

using ComponentMaker = std::function<void(Object& object, PropertyReader& props, TemplateBuild& build)>;

struct Template {
    std::string name;  // "Gallery"
    std::string file;  // "UIComponent/Gallery.json"
    JsonValue root;
};

struct InstantiateResult {
    Object* object = nullptr;
    std::string error;  // empty on success
    explicit operator bool() const { return object != nullptr; }
};

class TemplateFactory {
public:
    TemplateFactory(const Resources& resources, UiSystem* system);

    // Adds or replaces a component type.
    void Register(const std::string& type, ComponentMaker maker);
    bool Knows(const std::string& type) const { return makers_.count(type) != 0; }

    // The template UIComponent/<name>.json, parsed once and kept. Throws TemplateError.
    const Template& Load(std::string_view name);
    // Parses a template from text (for tests and tools). Throws TemplateError.
    static Template Parse(std::string name, std::string file, std::string_view text);

    // Makes the template (or its part at `part`, a path of child names below the root) as the
    // last child of `parent`; `name` renames the new root. An error is logged and returned.
    InstantiateResult Instantiate(std::string_view templateName, Object& parent, std::string_view part = {},
                                  std::string_view name = {});
    InstantiateResult Instantiate(const Template& tmpl, Object& parent, std::string_view part = {}, std::string_view name = {});

private:
    void Build(const JsonValue& node, const std::string& path, Object& object, TemplateBuild& build, const std::string& file);
    void RegisterDefaults();

    const Resources& resources_;
    UiSystem* system_;
    std::map<std::string, ComponentMaker> makers_;
    std::map<std::string, std::unique_ptr<Template>> loaded_;
};

// The toolkit's component types: Image, Label, Button, ScrollRect, VerticalLayout,
// HorizontalLayout, GridLayout, ContentSizeFitter, LayoutElement, CanvasGroup, RectMask,
// Animator, AudioSource.
void RegisterToolkitComponents(TemplateFactory& factory);

}  // namespace engine::ui
