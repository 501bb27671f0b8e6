/*
 * Registers the week screens and their parts with the template factory, each under the name of its
 * class, so that templates can create them.
 */
#include "game/screens/week/WeekScreens.h"

#include "game/widgets/ScreenMaker.h"
#include "game/screens/week/MatchTransitionComponent.h"
#include "game/screens/week/MatchTransitionOption.h"
#include "game/screens/week/NextDayTransitionOption.h"
#include "game/screens/week/NextDayTransitionSlot.h"
#include "game/screens/week/UIMatchTransition.h"
#include "game/screens/week/UINextDayPopup.h"
#include "game/screens/week/UINextDayTransition.h"
#include "game/screens/week/UITransition.h"

namespace game {

void RegisterWeekScreens(engine::ui::TemplateFactory& f) {
    RegisterScreen<UINextDayPopup>(f, "UINextDayPopup");
    RegisterScreen<UINextDayTransition>(f, "UINextDayTransition");
    RegisterScreen<UIMatchTransition>(f, "UIMatchTransition");
    RegisterScreen<UITransition>(f, "UITransition");

    RegisterPart<NextDayTransitionOption>(f, "NextDayTransitionOption");
    RegisterPart<MatchTransitionOption>(f, "MatchTransitionOption");
    RegisterPart<MatchTransitionComponent>(f, "MatchTransitionComponent");
    // The slot is registered by hand instead of through RegisterPart: the component is simply
    // added to the object, and neither the property reader nor the build is used.
    f.Register("NextDayTransitionSlot", [](engine::Object& o, engine::ui::PropertyReader&, engine::ui::TemplateBuild&) {
        o.AddComponent<NextDayTransitionSlot>();
    });
}

}  // namespace game
