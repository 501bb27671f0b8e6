#pragma once
// Registers an item component (a post card, a comment line, a list line) as a component type of
// the templates: {"type": "UINewsfeed_Post", ...}. Like a screen, the class may read properties
// (`ReadProperties(PropertyReader&, TemplateBuild&)`) and finds its parts in `Bind(const
// ScreenParts&)` once the whole template is made.
#include "engine/ui/TemplateFactory.h"
#include "game/framework/widgets/ScreenParts.h"

#include <string>

namespace game {

template <class T> void RegisterPart(engine::ui::TemplateFactory& factory, const std::string& type) {
    factory.Register(type, [](engine::Object& object, engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
        T& part = object.AddComponent<T>();
        if constexpr (requires { part.ReadProperties(props, build); }) part.ReadProperties(props, build);
        build.Reference(object, props, "type", "", [&part, file = build.file()](engine::Object& self) {
            part.Bind(ScreenParts(self, file));
        });
    });
}

}  // namespace game
