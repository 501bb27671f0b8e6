#pragma once
// Registers a screen class as a component type of the screen templates:
//   {"type": "UIMain", "uiType": "Normal", "isCache": true, ...}
// The maker reads the stacking kind and the cache flag every screen has, then the screen's own
// properties (a `ReadProperties(PropertyReader&, TemplateBuild&)` the class may offer), and once
// the whole template is made calls the class's `Bind(const ScreenParts&)`, where it finds its
// parts and wires its handlers.
#include "engine/ui/TemplateFactory.h"
#include "game/framework/UIControllerBasic.h"
#include "game/framework/widgets/ScreenParts.h"

#include <string>

namespace game {

// Reads "uiType" and "isCache".
void ReadScreenKind(UIControllerBasic& screen, engine::ui::PropertyReader& props);

template <class T> void RegisterScreen(engine::ui::TemplateFactory& factory, const std::string& type) {
    factory.Register(type, [](engine::Object& object, engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
        T& screen = object.AddComponent<T>();
        ReadScreenKind(screen, props);
        if constexpr (requires { screen.ReadProperties(props, build); }) screen.ReadProperties(props, build);
        // "" is the object itself; the callback runs once every part of the template exists.
        build.Reference(object, props, "type", "", [&screen, file = build.file()](engine::Object& self) {
            screen.Bind(ScreenParts(self, file));
        });
    });
}

}  // namespace game
