#pragma once
// The stand-in of a screen whose app is still to come: its title and a close control, nothing
// more, so that a tap that opens it does not fail. The template names it
// ({"type": "PlaceholderScreen", "uiType": "PopUp", "close": "Card/Close"}); "close" is the path
// of its close button.
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace engine::ui {
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class PlaceholderScreen : public UIControllerBasic {
public:
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    std::string closePath_ = "Close";
};

}  // namespace game
