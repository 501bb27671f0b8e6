#pragma once
// One about-me option of the dating app: a tile the player ticks to describe themselves, with a
// small cross that unticks it. Every change of selection is told to the callback.
//
// Parts: Background (image), Content (label), Close (button, shown while selected); the tile's own
// button selects. Template: "InkRefID" (the DatingProfileRef row), "ProfileGrid" and
// "ProfileGridSelect" (pictures), "SelectTextColor" and "NormalTextColor".
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class MatchTransitionOption : public engine::Component {
public:
    // The DatingProfileRef row the option stands for (from the template).
    std::int32_t inkRefID() const { return InkRefID; }

    void Init(const std::string& desc, std::function<void()> selectCallback);
    void OnClickSelect();
    void OnClickClose();
    bool GetSelectState() const { return isSelect_; }

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    std::int32_t InkRefID = 0;
    engine::ui::Color SelectTextColor{1, 1, 1, 1};
    engine::ui::Color NormalTextColor{0.47843137f, 0.6f, 0.75686276f, 1};
    std::string ProfileGrid;
    std::string ProfileGridSelect;
    void Paint();
    engine::ui::Image* Background = nullptr;
    engine::Object* Close = nullptr;
    engine::ui::Label* Content = nullptr;
    bool isSelect_ = false;
    std::function<void()> clickCallback;
};

}  // namespace game
