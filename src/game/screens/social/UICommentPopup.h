#pragma once
// The reply popup (screen tag CommentPopup): the player's reply options for a post, one line
// each; the chosen option goes back to the card that opened the popup, which then closes.
//
// Parts: Panel/Options (the lines' parent), Panel/Close and Background (close controls).
// Template: "prefab" (the line template, carrying a UICommentPopupComponent).
#include "game/framework/UIControllerBasic.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class PostContextTableData;
class ScreenParts;
class UICommentPopupComponent;

class UICommentPopup : public UIControllerBasic {
public:
    std::function<void(std::int32_t)> callback;

    using UIControllerBasic::Show;
    void Show(const std::vector<const PostContextTableData*>& options, std::function<void(std::int32_t)> selectCallback);
    void Init(const std::vector<const PostContextTableData*>& options);
    void OnSeletctOption(std::int32_t id);
    void OnClickClose() { Close(); }

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    std::string prefab = "CommentPopupOption";
    engine::Object* parent = nullptr;
    std::vector<UICommentPopupComponent*> OptionObjectList;
    engine::Routine LayOutAtEndOfFrame();
    engine::ui::UiSystem* system_ = nullptr;
};

}  // namespace game
