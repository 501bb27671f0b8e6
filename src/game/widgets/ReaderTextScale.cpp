#include "game/widgets/ReaderTextScale.h"

#include "game/core/ComfortSettings.h"

namespace game {

void ReaderTextScale::Refresh() {
    const float now = ComfortSettings::TextScaleOf(ComfortSettings::GetTextSize());
    if (now == factor) return;
    factor = now;
    SetLayoutDirty();  // every label below lays out at the new size
}

}  // namespace game
