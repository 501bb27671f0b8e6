#pragma once
// The messaging app's list of chat rooms: one row per room of the player's MessageList, most
// recently active first, ten at a time with a read-more button (or a pull past the bottom). A tap
// on a row opens the conversation on that room.
#include "game/framework/UIControllerBasic.h"

#include <map>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Label;
class PropertyReader;
class ScrollRect;
class TemplateBuild;
class TemplateFactory;
class VerticalLayout;
}  // namespace engine::ui

namespace game {

class MessageData;
class ScreenParts;
class UIMessageListComponent;

class UIMessageList : public UIControllerBasic {
public:
    static constexpr std::int32_t kPageSize = 10;
    static constexpr float kRowGap = 14.3f;
    static constexpr float kReadMoreGap = 10;

    // How many rooms the list shows (a page more per read-more), and the row of `room` (null
    // when it has none).
    std::int32_t shownCount() const { return ShowMessageCount; }
    const UIMessageListComponent* rowOf(const MessageData& room) const {
        const auto it = componentList.find(&room);
        return it == componentList.end() ? nullptr : it->second;
    }

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

    void Show() override;
    void UpdatePage() override;
    void UpdateUI();
    void OnClickReadMore();
    void OnClickMessageComponent(const std::shared_ptr<MessageData>& messageData);

protected:
    void OnUpdate(float dt) override;

private:
    engine::ui::Label* NoMessageText = nullptr;
    engine::Object* TalkLayer = nullptr;
    engine::Object* ListRoot = nullptr;
    engine::ui::ScrollRect* scrollView = nullptr;
    engine::ui::Button* ReadMoreButton = nullptr;
    std::string rowTemplate = "MessageListComponent";
    std::map<const MessageData*, UIMessageListComponent*> componentList;
    std::int32_t ShowMessageCount = kPageSize;
    bool IsScrollButtom = false;

    void UpdateRows(const std::vector<std::shared_ptr<MessageData>>& rooms);
    void Resize();

    engine::ui::TemplateFactory* templates_ = nullptr;
    engine::ui::VerticalLayout* listLayout_ = nullptr;
};

}  // namespace game
