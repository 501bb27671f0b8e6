#pragma once
// A screen class finds the parts of its template by path once the whole tree is made, and wires
// its own handlers in C++. ScreenParts hands out those parts; a missing part, or a part without
// the component asked for, is a template error that names the file and the path, so the screen
// is never half made.
#include "engine/core/Object.h"
#include "engine/ui/TemplateFactory.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace game {

class ScreenParts {
public:
    ScreenParts(engine::Object& root, std::string file) : root_(root), file_(std::move(file)) {}

    engine::Object& root() const { return root_; }
    const std::string& file() const { return file_; }

    // The object at a path below the root ("Dock/Message"); "" is the root.
    engine::Object& Object(std::string_view path) const;
    // The component T on the object at `path`.
    template <class T> T& Get(std::string_view path) const {
        engine::Object& o = Object(path);
        if (T* t = o.GetComponent<T>()) return *t;
        Fail(path, std::string("has no ") + Describe(typeid(T)));
    }
    // The same, or null when the object is missing or lacks it (optional parts).
    template <class T> T* Find(std::string_view path) const {
        engine::Object* o = root_.Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    [[noreturn]] void Fail(std::string_view path, const std::string& what) const;

private:
    static std::string Describe(const std::type_info& type);
    engine::Object& root_;
    std::string file_;
};

}  // namespace game
