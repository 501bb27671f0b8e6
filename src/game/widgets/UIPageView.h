#pragma once
// A paged scroll view: the scroll view's content holds one grid per page, side by side
// (horizontal) or one above the other (vertical). A release snaps to a whole page: a quick flick
// (under a second) needs a twelfth of the page, a slow drag a quarter. The move to a page eases in
// by a sixth of the distance every frame.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <vector>

namespace engine::ui {
class ScrollRect;
class GridLayout;
}  // namespace engine::ui

namespace game {

class UIPageViewDot;

class UIPageView : public engine::Component {
public:
    static constexpr float kQuickPress = 1.0f;  // seconds
    static constexpr float kSnapDistance = 5;   // canvas units

    engine::ui::ScrollRect* scrollview = nullptr;
    engine::Object* gridPrototype = nullptr;  // one page (a grid layout), copied by SetMaxPage
    std::vector<engine::ui::GridLayout*> pages;
    UIPageViewDot* pageDots = nullptr;
    int _currentPage = 0;
    int MaxPage = 0;
    engine::Vec2 ContentTarget;
    bool AutoMovePage = false;
    bool Touched = false;
    float TouchDeltatime = 0;

    int currentPage() const { return _currentPage; }

    void Clean();
    void SetMaxPage(int maxPage);
    void AddItem(int page, engine::Object& item);
    void MoveToPage(int page);
    void ClickDown();
    void ClickUp();

    // The per-frame step (Update calls it).
    void Step(float dt);

protected:
    void Update(float dt) override { Step(dt); }

private:
    engine::Object& Content() const;
    engine::Object& Viewport() const;
    bool Horizontal() const;
    bool Vertical() const;
};

}  // namespace game
