/*
 * Ties the type names used in templates to the classes that implement them. Classes opened as
 * screens go through RegisterScreen, and the lines that the lists are made of go through
 * RegisterPart.
 */
#include "game/screens/system/SystemScreens.h"

#include "game/widgets/ScreenMaker.h"
#include "game/screens/system/PlaceholderScreen.h"
#include "game/screens/system/UIAchievementComponent.h"
#include "game/screens/system/UIAchievementPopup.h"
#include "game/screens/system/UICredits.h"
#include "game/screens/system/UIDebugPopup.h"
#include "game/screens/system/UIDemoEndPopup.h"
#include "game/screens/system/UILoading.h"
#include "game/screens/system/UIRecorderList.h"
#include "game/screens/system/UIRecorderListComponent.h"
#include "game/screens/system/UISetting.h"

namespace game {

// Each string has to match the "type" a template gives, so renaming one here means changing the
// templates too.
void RegisterSystemScreens(engine::ui::TemplateFactory& factory) {
    RegisterScreen<UILoading>(factory, "UILoading");
    RegisterScreen<PlaceholderScreen>(factory, "PlaceholderScreen");
    RegisterScreen<UISetting>(factory, "UISetting");
    RegisterScreen<UIRecorderList>(factory, "UIRecorderList");
    RegisterPart<UIRecorderListComponent>(factory, "UIRecorderListComponent");
    RegisterScreen<UIAchievementPopup>(factory, "UIAchievementPopup");
    // UIAchievementPopup looks for this component on every line it instantiates and stops filling
    // its list when there is none.
    RegisterPart<UIAchievementComponent>(factory, "UIAchievementComponent");
    RegisterScreen<UIDebugPopup>(factory, "UIDebugPopup");
    RegisterScreen<UICredits>(factory, "UICredits");
    RegisterScreen<UIDemoEndPopup>(factory, "UIDemoEndPopup");
}

}  // namespace game
