/*
 * Matches the number of child dots to the page count and sets their pictures by position among the
 * live children.
 */
#include "game/widgets/UIPageViewDot.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

namespace {
// Leaves out destroyed children that are still listed, as they would shift the numbering of the
// dots.
std::vector<engine::Object*> LiveChildren(const engine::Object& holder) {
    std::vector<engine::Object*> out;
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        if (!holder.child(i)->destroyed()) out.push_back(holder.child(i));
    }
    return out;
}
}  // namespace

void UIPageViewDot::SetPageCount(int count) {
    std::vector<engine::Object*> dots = LiveChildren(gameObject());
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < dots.size(); ++i) dots[i]->Destroy();
    for (int i = static_cast<int>(dots.size()); i < count; ++i) {
        engine::Object& dot = gameObject().AddChild("Dot");
        dot.rect().sizeDelta = dotSize;
        dot.AddComponent<engine::ui::Image>().SetSprite(DotImage);
        dot.SetActive(true);
    }
    PageCount = count;
    selectPage(CurrentPageCount);
}

// The selection is not stored, so the next SetPageCount returns to CurrentPageCount. A page beyond
// the last dot leaves them all unselected.
void UIPageViewDot::selectPage(int page) {
    int i = 0;
    for (engine::Object* dot : LiveChildren(gameObject())) {
        ++i;
        if (auto* image = dot->GetComponent<engine::ui::Image>()) image->SetSprite(i == page ? SelectDotImage : DotImage);
    }
}

}  // namespace game
