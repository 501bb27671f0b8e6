#pragma once
// The player's own post (screen tag PlayerPost): the waiting candidates as pages of a pager, a
// post button that publishes the one on screen and a skip button that publishes none. Either
// discards every candidate and returns to the newsfeed.
//
// Parts: Pager (UIPageView with a PressRelay), PostButton, SkipButton, NoPostHint, PageDot; optional Header/Back.
// Template: "PlayerPostComponent" (the page template).
#include "game/framework/UIControllerBasic.h"

#include <string>

namespace engine::ui {
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class ScreenParts;
class UIPageView;

class UIPlayerPost : public UIControllerBasic {
public:
    // Declining to post on story day d fires the special id d + 10000019.
    static constexpr std::int32_t kSkipSpecialBase = 10000019;

    using UIControllerBasic::Show;
    void Show() override;
    void OnClickPost();
    void OnClickSkip();
    void Clear();

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    UIPageView* PostPageView = nullptr;
    std::string PlayerPostComponent = "PlayerPostPage";
    engine::Object* PostButton = nullptr;
    engine::Object* SkipButton = nullptr;
    engine::Object* NoPostHint = nullptr;
    engine::Object* PageDot = nullptr;
    void Finish();
    engine::ui::UiSystem* system_ = nullptr;
};

}  // namespace game
