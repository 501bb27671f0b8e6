#pragma once
// Registers a screen class, or an item of a screen, as a component type of the templates:
//   {"type": "UIMain", "uiType": "Normal", "isCache": true, ...}
// The maker reads the stacking kind and the cache flag every screen has, then the screen's own
// properties (a `ReadProperties(PropertyReader&, TemplateBuild&)` the class may offer), and once
// the whole template is made calls the class's `Bind(const ScreenParts&)`, where it finds its
// parts and wires its handlers.
#include "engine/ui/TemplateFactory.h"
#include "game/framework/UIControllerBasic.h"
#include "game/widgets/ScreenParts.h"

#include <string>

namespace game {

// Reads "uiType" and "isCache".
void ReadScreenKind(UIControllerBasic& screen, engine::ui::PropertyReader& props);

// Registers a component that is made from a template and bound to its parts: it is added, reads
// its own properties when it has a ReadProperties, and finds its parts in Bind once the whole
// template is made. `readKind` runs first on the new component (a screen's stacking kind).
template <class T, class ReadKind>
void RegisterBound(engine::ui::TemplateFactory& factory, const std::string& type, ReadKind readKind) {
    factory.Register(type, [readKind](engine::Object& object, engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
        T& made = object.AddComponent<T>();
        readKind(made, props);
        if constexpr (requires { made.ReadProperties(props, build); }) made.ReadProperties(props, build);
        // "" is the object itself; the callback runs once every part of the template exists.
        build.Reference(object, props, "type", "", [&made, file = build.file()](engine::Object& self) {
            made.Bind(ScreenParts(self, file));
        });
    });
}

template <class T> void RegisterScreen(engine::ui::TemplateFactory& factory, const std::string& type) {
    RegisterBound<T>(factory, type, [](T& screen, engine::ui::PropertyReader& props) { ReadScreenKind(screen, props); });
}

// An item of a screen (a chat-list row, a bubble, a post card, a comment line): like a screen, but
// with no stacking kind.
template <class T> void RegisterPart(engine::ui::TemplateFactory& factory, const std::string& type) {
    RegisterBound<T>(factory, type, [](T&, engine::ui::PropertyReader&) {});
}

}  // namespace game
