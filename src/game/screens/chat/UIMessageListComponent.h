#pragma once
// One row of the chat list: the room's avatar, name, a preview of its last entry and the unread
// badge. A tap hands the room to the list's callback.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class MessageData;
struct History;
class ScreenParts;

class UIMessageListComponent : public engine::Component {
public:
    std::function<void(const std::shared_ptr<MessageData>&)> OnClickCallback;

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

    void SetMessage(const std::shared_ptr<MessageData>& messageData);
    void OnClick();

    // The preview of a history entry (empty for none).
    static std::string Preview(const History* last);

    // The room the row shows, and the row's colour while the room has unread entries.
    const std::shared_ptr<MessageData>& room() const { return messageDataCache; }
    const engine::ui::Color& unreadColor() const { return BackgroundUnreadColor; }

private:
    engine::ui::Image* Avatar = nullptr;
    engine::ui::Label* Account = nullptr;
    engine::ui::Label* PreviewContent = nullptr;
    engine::ui::Image* Unread = nullptr;
    engine::ui::Label* UnreadCount = nullptr;
    engine::ui::Image* Background = nullptr;
    engine::ui::Color BackgroundUnreadColor{0.91f, 0.97f, 0.96f, 1};  // from the row template
    std::shared_ptr<MessageData> messageDataCache;
};

}  // namespace game
