#pragma once
// One line of the notification list: the entry's picture and text on a background coloured by
// whether it was read; a tap opens what it is about. Parts: Background (image), AccountImage,
// Content; a button on the line. Template: "UnreadColor", "ReadColor".
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <memory>

namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

struct NotificationData;
class ScreenParts;

class UINotificationComponent : public engine::Component {
public:
    static constexpr int kMaxLines = 3;

    void Init(const std::shared_ptr<NotificationData>& data);
    void OnClick();

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Color UnreadColor{0.91f, 0.96f, 1.0f, 1};
    engine::ui::Color ReadColor{1, 1, 1, 1};
    engine::ui::Label* content = nullptr;
    engine::ui::Image* background = nullptr;
    engine::ui::Image* AccountImage = nullptr;
    std::shared_ptr<NotificationData> nd;
};

}  // namespace game
