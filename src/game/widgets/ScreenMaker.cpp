/*
 * Turns a template's stacking word into a UIType by its place in the list, which must match the
 * enum's order.
 */
#include "game/widgets/ScreenMaker.h"

namespace game {

void ReadScreenKind(UIControllerBasic& screen, engine::ui::PropertyReader& props) {
    screen.uiType = static_cast<UIType>(props.Choice("uiType", {"Normal", "PopUp", "Standalone", "StackedNormal"}, 0));
    screen.isCache = props.Bool("isCache", false);
}

}  // namespace game
