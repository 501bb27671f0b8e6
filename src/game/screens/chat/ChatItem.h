#pragma once
// Registers an item component (a chat-list row, a bubble) as a template component type: it is
// added, reads its own properties when it has a ReadProperties, and finds its parts in Bind once
// the whole item template is made, like a screen does.
#include "engine/ui/TemplateFactory.h"
#include "game/framework/widgets/ScreenParts.h"

#include <string>

namespace game {

template <class T> void RegisterChatItem(engine::ui::TemplateFactory& factory, const std::string& type) {
    factory.Register(type, [](engine::Object& object, engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
        T& item = object.AddComponent<T>();
        if constexpr (requires { item.ReadProperties(props, build); }) item.ReadProperties(props, build);
        build.Reference(object, props, "type", "", [&item, file = build.file()](engine::Object& self) {
            item.Bind(ScreenParts(self, file));
        });
    });
}

}  // namespace game
