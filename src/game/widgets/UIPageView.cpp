/*
 * Turns drags and page requests into a target position for the scroll content, then eases the
 * content towards it. SetMaxPage comes before AddItem and MoveToPage, as it fills the page list
 * and the limit they check against. ClickDown stops the easing and starts a press timer that Step
 * advances; ClickUp weighs that time against the drag distance, and MoveToPage stores the
 * ContentTarget that later Steps approach. Pages count from 0 here but from 1 in the dots.
 */
#include "game/widgets/UIPageView.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/UIPageViewDot.h"

#include <cmath>

namespace game {

engine::Object& UIPageView::Content() const { return *scrollview->content; }
engine::Object& UIPageView::Viewport() const { return scrollview->viewport ? *scrollview->viewport : scrollview->gameObject(); }
bool UIPageView::Horizontal() const { return scrollview->horizontal; }
// Horizontal wins when the scroll view allows both directions, so at most one of the two tests is
// true.
bool UIPageView::Vertical() const { return !scrollview->horizontal && scrollview->vertical; }

void UIPageView::Clean() {
    MaxPage = 0;
    for (engine::ui::GridLayout* page : pages) page->gameObject().Destroy();
    pages.clear();
}

// Reuses the grids already under the content: with 3 present, a maxPage of 5 adds two and a
// maxPage of 2 destroys the last one.
void UIPageView::SetMaxPage(int maxPage) {
    MaxPage = maxPage;
    engine::Object& content = Content();
    std::vector<engine::Object*> grids;
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        engine::Object* c = content.child(i);
        // Destroyed children can still be listed, so both passes over the content skip them.
        if (!c->destroyed() && c->GetComponent<engine::ui::GridLayout>()) grids.push_back(c);
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(maxPage, 0)); i < grids.size(); ++i) grids[i]->Destroy();
    for (int i = static_cast<int>(grids.size()); i < maxPage && gridPrototype; ++i) {
        engine::Object& page = content.AddChild("Page");
        page.rect() = gridPrototype->rect();
        auto& grid = page.AddComponent<engine::ui::GridLayout>();
        if (const auto* proto = gridPrototype->GetComponent<engine::ui::GridLayout>()) {
            grid.padding = proto->padding;
            grid.childAlignment = proto->childAlignment;
            grid.cellSize = proto->cellSize;
            grid.spacing = proto->spacing;
            grid.constraint = proto->constraint;
            grid.constraintCount = proto->constraintCount;
        }
        page.SetActive(true);
    }
    // Rebuilt from the content, so the list follows child order and holds no page destroyed above.
    pages.clear();
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        engine::Object* c = content.child(i);
        if (c->destroyed()) continue;
        if (auto* grid = c->GetComponent<engine::ui::GridLayout>()) pages.push_back(grid);
    }
    const engine::Vec2 view = engine::ui::RectSize(Viewport());
    if (Vertical()) engine::ui::SetSize(content, {view.x, view.y * static_cast<float>(maxPage)});
    else engine::ui::SetSize(content, {view.x * static_cast<float>(maxPage), view.y});
    if (pageDots) {
        pageDots->SetPageCount(maxPage);
        pageDots->selectPage(1);
    }
}

void UIPageView::AddItem(int page, engine::Object& item) {
    if (page < 0 || static_cast<int>(pages.size()) <= page) return;
    item.SetParent(pages[static_cast<std::size_t>(page)]->gameObject());
    item.rect().localScale = {1, 1};
}

void UIPageView::MoveToPage(int page) {
    // The order matters for an empty view: with MaxPage 0 this gives -1, which the next line lifts
    // to 0.
    if (page >= MaxPage) page = MaxPage - 1;
    if (page < 0) page = 0;
    const engine::Vec2 view = Viewport().rect().sizeDelta;
    const engine::Vec2 at = Content().rect().anchoredPosition;
    // With a view 600 wide, page 2 lies at x = -1200; the other axis keeps its present position.
    if (Horizontal()) ContentTarget = {-(view.x * static_cast<float>(page)), at.y};
    else ContentTarget = {at.x, view.y * static_cast<float>(page)};
    AutoMovePage = true;
    if (pageDots) pageDots->selectPage(page + 1);
    _currentPage = page;
}

void UIPageView::ClickDown() {
    AutoMovePage = false;
    Touched = true;
    TouchDeltatime = 0;
}

void UIPageView::ClickUp() {
    const int p = _currentPage;
    int target = p;
    if (Horizontal() || Vertical()) {
        const bool horizontal = Horizontal();
        const engine::Vec2 view = Viewport().rect().sizeDelta;
        const float size = horizontal ? view.x : view.y;
        const engine::Vec2 at = Content().rect().anchoredPosition;
        // the pull toward the next page: the content moves left (horizontal) or up (vertical)
        const float d = horizontal ? (-size * static_cast<float>(p)) - at.x : at.y - size * static_cast<float>(p);
        // At size 600 the bound is 50 for a quick press and 150 for a slow one. On page 1 with the
        // content at x = -660, d is 60: quick goes to page 2, slow stays.
        float bound = size / 12;
        if (TouchDeltatime >= kQuickPress) {
            engine::Log::Info("slow");
            bound = size * 0.25f;
        }
        if (d > bound) target = p + 1;
        else if (d < -bound) target = p - 1;
    }
    Touched = false;
    TouchDeltatime = 0;
    // Runs even when the page is unchanged, which pulls the content back into place; it also
    // clamps a step past either end.
    MoveToPage(target);
}

void UIPageView::Step(float dt) {
    if (Touched) TouchDeltatime += dt;
    if (!AutoMovePage || !scrollview || !scrollview->content) return;
    engine::Vec2& at = Content().rect().anchoredPosition;
    at = {(ContentTarget.x + 5 * at.x) / 6, (ContentTarget.y + 5 * at.y) / 6};
    // The easing covers only a fraction of the rest each time (600 away, then 500, then about
    // 417), so this snap is what ends the move.
    if (std::hypot(at.x - ContentTarget.x, at.y - ContentTarget.y) < kSnapDistance) {
        at = ContentTarget;
        AutoMovePage = false;
    }
}

}  // namespace game
