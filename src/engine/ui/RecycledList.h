#pragma once
// A vertical list whose frame costs the same at any length. The list keeps every item as a kind
// (the template of its row) and a height; only the items that meet the scroll view's viewport,
// or come within a margin of it, have a row object. A row that leaves goes back to the pool of
// its kind and is drawn again for the next item of that kind that comes near.
//
// The list sits on the scroll view's content, beside the content's vertical layout group, which
// still places the rows: a spacer stands for the items above the first row and another for those
// below the last, each sized so that every row lands exactly where it would if every item had
// one (the same sums in the same order), and the content keeps its whole height. Children of
// the content that are not rows (an indicator after the last line, a read-more button) follow
// the bottom spacer.
//
// The list brings itself up to date right before the frame's layout (and whenever Refresh is
// called), so scrolls made anywhere in the frame show full rows.
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class ScrollRect;
class UiSystem;
class VerticalLayout;

class RecycledList : public Component {
public:
    struct Delegate {
        // A new row of `kind` under `parent` (called when the kind's pool is empty); null on failure.
        std::function<Object*(int kind, Object& parent)> make;
        // Draws item `index` on `row`, an active row of the item's kind.
        std::function<void(Object& row, std::size_t index)> bind;
        // The row of item `index` goes back to its pool: what the row holds of the item is kept now.
        std::function<void(Object& row, std::size_t index)> release;
        // Item `index` came into the viewport (each time it comes back too); its row exists.
        std::function<void(std::size_t index)> shown;
    };

    // Share of the viewport's height, above and below it, within which items keep their rows.
    float margin = 1.0f;

    // `kindNames`: the name of each kind's rows (their template's name), by kind number.
    // `system`: the UI system whose layout step brings the list up to date (null: only Refresh).
    void Setup(UiSystem* system, ScrollRect& scroll, std::vector<std::string> kindNames, Delegate delegate);

    std::size_t size() const { return items_.size(); }
    int kind(std::size_t index) const { return items_[index].kind; }
    float height(std::size_t index) const { return items_[index].height; }
    // The row of item `index`, or null while it has none.
    Object* RowOf(std::size_t index) const { return index < items_.size() ? items_[index].row : nullptr; }
    // The row of the `nth` item whose rows are named `name` (as a play script counts children of
    // one name), or null when that item has none or there is no such item.
    Object* RowByName(std::string_view name, std::size_t nth) const;
    bool HasKind(std::string_view name) const {
        for (const auto& k : kindNames_) if (k == name) return true;
        return false;
    }
    // Every row now made, in item order, with its item.
    std::vector<std::pair<std::size_t, Object*>> Rows() const;
    // Items in the viewport after the last update: [first, last), empty when first == last.
    std::size_t firstVisible() const { return visibleFirst_; }
    std::size_t lastVisible() const { return visibleLast_; }

    // Adds an item of `kind` at `index` (at the end when beyond it). Its height is `height`, or,
    // without one, measured at once by drawing it on a spare row. The owner's data for the item
    // must be in place first (binding reads it).
    void Insert(std::size_t index, int kind, std::optional<float> height = std::nullopt);
    void Add(int kind, std::optional<float> height = std::nullopt) { Insert(items_.size(), kind, height); }
    // Every row back to its pool, no items.
    void Clear();
    // The item's data changed: its row (made now, or a spare one) draws it again and its height
    // is measured again.
    void Redraw(std::size_t index);
    // Where the layout places the top of item `index` (of the end, for size()), down from the
    // content's top edge: the top padding plus each item above and the spacing after it.
    float Offset(std::size_t index);

    // Makes the rows of the items near the view, releases the others and sizes the spacers.
    void Refresh();
    // The UI system goes away before the list.
    void ForgetSystem() { system_ = nullptr; }

protected:
    void OnDestroy() override;

private:
    struct Item {
        int kind = 0;
        float height = 0;
        Object* row = nullptr;
    };
    Object* TakeRow(int kind);
    void Release(std::size_t index);
    float Measure(std::size_t index);
    void Reposition();
    static float Spacer(float from, float to, float spacing);
    void SizeSpacer(Object& spacer, float from, float to);

    UiSystem* system_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    VerticalLayout* layout_ = nullptr;
    Delegate delegate_;
    std::vector<std::string> kindNames_;
    std::vector<Item> items_;
    std::vector<float> top_;          // top_[i]: where the layout places item i (top_[size()]: after the last)
    std::size_t positionsFrom_ = 0;   // top_ holds good positions below this item
    std::vector<std::vector<Object*>> pools_;  // by kind: rows made and free
    Object* topSpacer_ = nullptr;
    Object* bottomSpacer_ = nullptr;
    std::size_t visibleFirst_ = 0, visibleLast_ = 0;
    std::size_t liveFirst_ = 0, liveLast_ = 0;  // the items that may have rows
};

}  // namespace engine::ui
