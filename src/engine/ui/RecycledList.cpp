/*
 * Keeps a height for each item but row objects only for the items near the viewport, and lets two
 * spacers take up the rest of the content's height. Changes to items only lower positionsFrom_;
 * Reposition later rebuilds the running sums in top_ from there, when Offset or Refresh asks for
 * them. Refresh is the main path: it rereads the heights of live rows, finds the range near the
 * view, swaps rows through the pools by kind, then orders the children and sizes the spacers.
 * Setup has to come first, since it makes the pools and spacers the rest relies on.
 */
#include "engine/ui/RecycledList.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void RecycledList::Setup(UiSystem* system, ScrollRect& scroll, std::vector<std::string> kindNames, Delegate delegate) {
    // Leaving the former system first lets Setup run again without the list being registered
    // twice.
    if (system_) system_->RemoveLayoutPreparer(*this);
    system_ = system;
    scroll_ = &scroll;
    kindNames_ = std::move(kindNames);
    delegate_ = std::move(delegate);
    pools_.assign(kindNames_.size(), {});
    layout_ = gameObject().GetComponent<VerticalLayout>();
    if (!layout_) Log::Error("RecycledList on " + gameObject().Path() + ": the content has no vertical layout to place its rows");
    // Both vertical anchors sit at the same height, so a spacer's sizeDelta.y is its whole height,
    // which SizeSpacer counts on.
    auto spacer = [this](const char* name) {
        Object& o = gameObject().AddChild(name);
        o.rect().anchorMin = {0, 1};
        o.rect().anchorMax = {0, 1};
        o.rect().pivot = {0, 1};
        o.rect().sizeDelta = {0, 0};
        o.SetActive(false);
        return &o;
    };
    if (!topSpacer_) topSpacer_ = spacer("ListTop");
    if (!bottomSpacer_) bottomSpacer_ = spacer("ListBottom");
    top_.assign(1, layout_ ? layout_->padding.top : 0);
    if (system_) system_->AddLayoutPreparer(*this);
}

void RecycledList::OnDestroy() {
    if (system_) system_->RemoveLayoutPreparer(*this);
    system_ = nullptr;
}

// Items without a row are counted too, so the nth match may give null. A negative kind turns into
// a huge index in the cast and is skipped.
Object* RecycledList::RowByName(std::string_view name, std::size_t nth) const {
    for (const Item& item : items_) {
        if (static_cast<std::size_t>(item.kind) >= kindNames_.size() || kindNames_[static_cast<std::size_t>(item.kind)] != name) continue;
        if (nth == 0) return item.row;
        --nth;
    }
    return nullptr;
}

std::vector<std::pair<std::size_t, Object*>> RecycledList::Rows() const {
    std::vector<std::pair<std::size_t, Object*>> out;
    for (std::size_t i = liveFirst_; i < std::min(liveLast_, items_.size()); ++i) {
        if (items_[i].row) out.emplace_back(i, items_[i].row);
    }
    return out;
}

Object* RecycledList::TakeRow(int kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= pools_.size()) {
        Log::Error("RecycledList on " + gameObject().Path() + ": no row kind " + std::to_string(kind));
        return nullptr;
    }
    auto& pool = pools_[static_cast<std::size_t>(kind)];
    if (!pool.empty()) {
        Object* row = pool.back();
        pool.pop_back();
        row->SetActive(true);
        return row;
    }
    Object* row = delegate_.make ? delegate_.make(kind, gameObject()) : nullptr;
    if (row) row->SetActive(true);
    return row;
}

void RecycledList::Release(std::size_t index) {
    Item& item = items_[index];
    if (!item.row) return;
    // The delegate runs while the row is still active and still holds the item; once in the pool,
    // the row may be bound to another.
    if (delegate_.release) delegate_.release(*item.row, index);
    item.row->SetActive(false);
    pools_[static_cast<std::size_t>(item.kind)].push_back(item.row);
    item.row = nullptr;
}

// Draws the item and reads the height that results. An item without a row borrows one from its
// kind's pool and gives it back at once, without the release delegate, as nothing on it needs
// keeping. The answer is 0 when no row can be had.
float RecycledList::Measure(std::size_t index) {
    Item& item = items_[index];
    Object* row = item.row ? item.row : TakeRow(item.kind);
    if (!row) return 0;
    if (delegate_.bind) delegate_.bind(*row, index);
    const float h = RectSize(*row).y;
    if (!item.row) {
        row->SetActive(false);
        pools_[static_cast<std::size_t>(item.kind)].push_back(row);
    }
    return h;
}

void RecycledList::Insert(std::size_t index, int kind, std::optional<float> height) {
    index = std::min(index, items_.size());
    // The item goes in before it is measured, because Measure and the bind delegate both look it
    // up by its index.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), Item{kind, 0, nullptr});
    items_[index].height = height ? *height : Measure(index);
    positionsFrom_ = std::min(positionsFrom_, index);
    // the items after it moved down by one
    auto shift = [index](std::size_t& first, std::size_t& last) {
        // For a range [3, 6): an insert at 2 or 3 moves it to [4, 7), an insert at 4 widens it to
        // [3, 7), and one at 6 leaves it alone.
        if (first >= index && last > first) {
            ++first;
            ++last;
        } else if (last > index) {
            ++last;
        }
    };
    shift(visibleFirst_, visibleLast_);
    shift(liveFirst_, liveLast_);
}

void RecycledList::Clear() {
    // Rows must reach their pools before the items go, as the items hold the list's pointers to
    // the rows in use.
    for (std::size_t i = 0; i < items_.size(); ++i) Release(i);
    items_.clear();
    positionsFrom_ = 0;
    visibleFirst_ = visibleLast_ = liveFirst_ = liveLast_ = 0;
    if (topSpacer_) topSpacer_->SetActive(false);
    if (bottomSpacer_) bottomSpacer_->SetActive(false);
}

void RecycledList::Redraw(std::size_t index) {
    if (index >= items_.size()) return;
    const float h = Measure(index);
    if (h != items_[index].height) {
        items_[index].height = h;
        // The item's own top stays good, since its height only moves the items after it.
        positionsFrom_ = std::min(positionsFrom_, index);
    }
}

float RecycledList::Offset(std::size_t count) {
    Reposition();
    return top_[std::min(count, items_.size())];
}

// Rebuilds the sums from the first outdated item on. With top padding 10, spacing 5 and heights 40
// and 60, top_ becomes 10, 55, 120. Height and spacing are added together first, as in Spacer,
// because another grouping could round differently.
void RecycledList::Reposition() {
    top_.resize(items_.size() + 1);
    if (top_.empty()) return;
    const float spacing = layout_ ? layout_->spacing : 0;
    top_[0] = layout_ ? layout_->padding.top : 0;
    // the layout's own sums: pos += size + spacing, one item after the other
    for (std::size_t i = positionsFrom_; i < items_.size(); ++i) top_[i + 1] = top_[i] + (items_[i].height + spacing);
    positionsFrom_ = items_.size();
}

// Undoes one layout step: from 10 to 120 with spacing 5 gives 105, as the layout adds a spacing
// after the spacer too.
float RecycledList::Spacer(float from, float to, float spacing) {
    // The height h for which the layout's step from + (h + spacing) lands exactly on `to`.
    float h = (to - from) - spacing;
    for (int tries = 0; tries < 16; ++tries) {
        const float landed = from + (h + spacing);
        if (landed == to) break;
        // Rounding in the subtraction can make the sum miss `to` slightly, so h moves to the
        // neighbouring float on the side that closes the gap, for 16 tries at most.
        h = std::nextafter(h, landed < to ? INFINITY : -INFINITY);
    }
    return std::max(0.0f, h);
}

void RecycledList::SizeSpacer(Object& spacer, float from, float to) {
    const float spacing = layout_ ? layout_->spacing : 0;
    spacer.rect().sizeDelta.y = Spacer(from, to, spacing);
}

void RecycledList::Refresh() {
    if (!scroll_ || !scroll_->content || !gameObject().activeInHierarchy()) return;
    // A row that changed its own height since (a picture or a text settling) moves what follows.
    liveLast_ = std::min(liveLast_, items_.size());
    for (std::size_t i = liveFirst_; i < liveLast_; ++i) {
        if (!items_[i].row) continue;
        const float h = RectSize(*items_[i].row).y;
        if (h != items_[i].height) {
            items_[i].height = h;
            positionsFrom_ = std::min(positionsFrom_, i);
        }
    }
    Reposition();

    // The viewport, in the content's units down from the content's top edge.
    Object& viewObject = scroll_->viewport ? *scroll_->viewport : scroll_->gameObject();
    const Rect view = WorldRect(viewObject);
    const Rect content = WorldRect(gameObject());
    const float ownHeight = RectSize(gameObject()).y;
    const float scale = ownHeight > 0 && content.height > 0 ? content.height / ownHeight : 1.0f;
    // World y grows upwards while list offsets grow downwards, hence top minus top. With the
    // content's top at 1500, the view's at 1000 and scale 2, the view starts 250 units down.
    const float viewTop = (content.yMax() - view.yMax()) / scale;
    const float viewBottom = viewTop + view.height / scale;
    const float reach = margin * view.height / scale;

    // Items meeting [from, to): the first whose bottom is below `from` up to the first whose top
    // is at or below `to`.
    auto range = [this](float from, float to) {
        const std::size_t n = items_.size();
        // top_[i + 1] serves as the bottom of item i, spacing included. With top_ 10, 55, 120,
        // 185, the range from 60 to 130 gives first 1 and last 3, so items 1 and 2. Both searches
        // need top_ in ascending order.
        std::size_t first = static_cast<std::size_t>(
            std::upper_bound(top_.begin() + 1, top_.begin() + static_cast<std::ptrdiff_t>(n) + 1, from) - (top_.begin() + 1));
        std::size_t last = static_cast<std::size_t>(
            std::lower_bound(top_.begin(), top_.begin() + static_cast<std::ptrdiff_t>(n), to) - top_.begin());
        first = std::min(first, n);
        last = std::max(first, std::min(last, n));
        return std::pair{first, last};
    };
    const auto [first, last] = range(viewTop - reach, viewBottom + reach);

    // Releasing comes before taking, so the rows that just left can serve the items that just came
    // near.
    for (std::size_t i = liveFirst_; i < liveLast_; ++i) {
        if (items_[i].row && (i < first || i >= last)) Release(i);
    }
    liveFirst_ = first;
    liveLast_ = last;
    bool grew = false;
    for (std::size_t i = first; i < last; ++i) {
        Item& item = items_[i];
        // A row that stays in range keeps what it shows; changed data reaches it through Redraw.
        if (item.row) continue;
        item.row = TakeRow(item.kind);
        if (!item.row) continue;
        if (delegate_.bind) delegate_.bind(*item.row, i);
        const float h = RectSize(*item.row).y;
        if (h != item.height) {
            item.height = h;
            positionsFrom_ = std::min(positionsFrom_, i);
            grew = true;
        }
    }
    // Binding may have changed heights, and the spacers and the visible range below need the new
    // sums.
    if (grew) Reposition();

    // Children in order: the top spacer, the rows, the bottom spacer, then the content's own.
    std::size_t at = 0;
    // The spacers exist here because only Setup sets scroll_, and it makes them as well.
    topSpacer_->SetActive(first > 0);
    if (first > 0) SizeSpacer(*topSpacer_, top_[0], top_[first]);
    topSpacer_->SetSiblingIndex(at++);
    for (std::size_t i = first; i < last; ++i) {
        if (items_[i].row) items_[i].row->SetSiblingIndex(at++);
    }
    bottomSpacer_->SetActive(last < items_.size());
    if (last < items_.size()) SizeSpacer(*bottomSpacer_, top_[last], top_[items_.size()]);
    bottomSpacer_->SetSiblingIndex(at++);

    // What came into the viewport itself.
    const auto [seenFirst, seenLast] = range(viewTop, viewBottom);
    if (delegate_.shown) {
        for (std::size_t i = seenFirst; i < seenLast; ++i) {
            // Only items outside the previous visible range are reported, so a steady view reports
            // nothing, and an item that left and returned is reported again.
            if (i < visibleFirst_ || i >= visibleLast_) delegate_.shown(i);
        }
    }
    visibleFirst_ = seenFirst;
    visibleLast_ = seenLast;
}

}  // namespace engine::ui
