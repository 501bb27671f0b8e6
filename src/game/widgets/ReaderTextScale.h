#pragma once
// The reader's text size (ComfortSettings) on the labels of one screen: the factor is read each
// time the screen becomes active and on Refresh, after the player changed it in the settings.
#include "engine/ui/Label.h"

namespace game {

class ReaderTextScale : public engine::ui::TextScale {
public:
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
