#include "game/screens/social/LabelLines.h"

#include "engine/ui/Label.h"
#include "game/screens/social/SocialText.h"

#include <string>

namespace game::social {

void LimitLines(engine::ui::Label& label, int maxLines) {
    label.ForceMeshUpdate();
    if (label.lineCount() <= maxLines) return;
    const std::string full = label.text();
    // the ellipsis must fit on the last line kept: give up characters until it does
    for (int keep = label.LineFirstCharacterIndex(maxLines); keep > 0; --keep) {
        std::string cut = MarkupBeforeCharacter(full, keep);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        label.SetText(cut + "…");
        label.ForceMeshUpdate();
        if (label.lineCount() <= maxLines) return;
    }
}

}  // namespace game::social
