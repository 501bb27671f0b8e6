#include "game/widgets/ReaderTextScale.h"

#include "game/core/ComfortSettings.h"

namespace game {

void ReaderTextScale::Refresh() { factor = ComfortSettings::TextScaleOf(ComfortSettings::GetTextSize()); }

}  // namespace game
