/*
 * Ties the type names used in templates to the components they create. The four screens go through
 * RegisterScreen, while the small parts register a function that adds one component to the object
 * being built. Two of those also read a property into the new component; the others take nothing
 * from the template.
 */
#include "game/screens/week/SceneScreens.h"

#include "engine/core/Object.h"
#include "game/widgets/ScreenMaker.h"
#include "game/screens/week/LiquidMaterialControl.h"
#include "game/screens/week/SceneSound.h"
#include "game/screens/week/SceneText.h"
#include "game/screens/week/TransitionDropArea.h"
#include "game/screens/week/UIEndingTransition.h"
#include "game/screens/week/UITransitionHospital.h"
#include "game/screens/week/UITransitionMirrow.h"
#include "game/screens/week/UITransition_Vending.h"

namespace game {

void RegisterSceneScreens(engine::ui::TemplateFactory& factory) {
    using engine::Object;
    using engine::ui::PropertyReader;
    using engine::ui::TemplateBuild;
    RegisterScreen<UITransition_Vending>(factory, "UITransition_Vending");
    RegisterScreen<UITransitionHospital>(factory, "UITransitionHospital");
    RegisterScreen<UITransitionMirrow>(factory, "UITransitionMirrow");
    RegisterScreen<UIEndingTransition>(factory, "UIEndingTransition");
    // A drop area starts without a callback and ignores drops until Init gives it one.
    factory.Register("TransitionDropArea", [](Object& o, PropertyReader&, TemplateBuild&) { o.AddComponent<TransitionDropArea>(); });
    factory.Register("TransitionMoneyEntry", [](Object& o, PropertyReader&, TemplateBuild&) { o.AddComponent<TransitionMoneyEntry>(); });
    factory.Register("SceneText", [](Object& o, PropertyReader& p, TemplateBuild&) {
        o.AddComponent<SceneText>().id = p.Int("id", 0);
    });
    factory.Register("SceneSound", [](Object& o, PropertyReader& p, TemplateBuild&) {
        // A template without a clip gives an empty string, which SceneSound::OnEnable takes as
        // nothing to play.
        o.AddComponent<SceneSound>().clip = p.String("clip", "");
    });
    factory.Register("LiquidMaterialControl", [](Object& o, PropertyReader&, TemplateBuild&) { o.AddComponent<LiquidMaterialControl>(); });
}

}  // namespace game
