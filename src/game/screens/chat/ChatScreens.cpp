/*
 * Ties the type names that the chat templates use to the components made for them, so the
 * registration has to run before such a template is made.
 */
#include "game/screens/chat/ChatScreens.h"

#include "game/widgets/ScreenMaker.h"
#include "game/screens/chat/UIMessage.h"
#include "game/screens/chat/UIMessageComponent.h"
#include "game/screens/chat/UIMessageList.h"
#include "game/screens/chat/UIMessageListComponent.h"
#include "game/screens/chat/TypingDots.h"

namespace game {

void RegisterChatScreens(engine::ui::TemplateFactory& factory) {
    RegisterScreen<UIMessageList>(factory, "UIMessageList");
    RegisterScreen<UIMessage>(factory, "UIMessage");
    RegisterPart<UIMessageListComponent>(factory, "UIMessageListComponent");
    RegisterPart<UIMessageComponent>(factory, "UIMessageComponent");
    // The three numbers are read here, and one the template leaves out keeps the component's own
    // default.
    factory.Register("TypingDots", [](engine::Object& o, engine::ui::PropertyReader& p, engine::ui::TemplateBuild&) {
        auto& dots = o.AddComponent<TypingDots>();
        dots.period = p.Number("period", dots.period);
        dots.lift = p.Number("lift", dots.lift);
        dots.delay = p.Number("delay", dots.delay);
    });
}

}  // namespace game
