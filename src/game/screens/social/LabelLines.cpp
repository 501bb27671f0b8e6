#include "game/screens/social/LabelLines.h"

#include "engine/ui/Label.h"
#include "game/screens/social/SocialText.h"

namespace game::social {

void LimitLines(engine::ui::Label& label, int maxLines) {
    label.ForceMeshUpdate();
    if (label.lineCount() <= maxLines) return;
    label.SetText(MarkupBeforeCharacter(label.text(), label.LineFirstCharacterIndex(maxLines)) + "…");
    label.ForceMeshUpdate();
}

}  // namespace game::social
