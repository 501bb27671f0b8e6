#pragma once
// One reply option in the reply popup: the author's avatar and name and the option text; a tap
// hands the option's row id to the popup. Parts: Icon, Name, Content; a button on the line.
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PostContextTableData;
class ScreenParts;

class UICommentPopupComponent : public engine::Component {
public:
    std::function<void(std::int32_t)> clickCallback;

    void SetData(const PostContextTableData& data, std::function<void(std::int32_t)> callback);
    void OnClick();
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Image* Icon = nullptr;
    engine::ui::Label* Name = nullptr;
    engine::ui::Label* Content = nullptr;
    std::int32_t id = 0;
};

}  // namespace game
