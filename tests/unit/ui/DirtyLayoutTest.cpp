// The frame's layout covers what changed, and what it leaves is what a layout of the whole tree
// gives.
#include "UiTestUtil.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine::ui;

// A vertical group that counts how often it is laid out.
class CountedLayout : public VerticalLayout {
public:
    int placed = 0;
    void SetLayout(int axis) override {
        if (axis == 1) ++placed;
        VerticalLayout::SetLayout(axis);
    }
};

// A list of labelled rows under a vertical group that sizes them, and the list sized to them.
struct List {
    List(ui_test::Ui& ui, const char* name, float x) : object(ui.Box(name, x, 0, 400, 1800)) {
        group = &object.AddComponent<CountedLayout>();
        group->childControlWidth = group->childControlHeight = true;
        group->spacing = 10;
        auto& fit = object.AddComponent<ContentSizeFitter>();
        fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (const char* text : {"one", "two", "three"}) {
            engine::Object& row = object.AddChild(text);
            row.AddComponent<Label>().SetText(text);
            rows.push_back(&row);
        }
    }
    engine::Object& object;
    CountedLayout* group = nullptr;
    std::vector<engine::Object*> rows;
};

std::vector<Rect> Rects(const List& list) {
    std::vector<Rect> out{WorldRect(list.object)};
    for (engine::Object* row : list.rows) out.push_back(WorldRect(*row));
    return out;
}

void ExpectSame(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].x, b[i].x) << i;
        EXPECT_FLOAT_EQ(a[i].y, b[i].y) << i;
        EXPECT_FLOAT_EQ(a[i].width, b[i].width) << i;
        EXPECT_FLOAT_EQ(a[i].height, b[i].height) << i;
    }
}

// The rects after the frame's layout, then after laying out the whole canvas again: the same.
void ExpectAsWhole(ui_test::Ui& ui, const List& list) {
    const auto incremental = Rects(list);
    ForceLayout(ui.root());
    ExpectSame(incremental, Rects(list));
}

TEST(DirtyLayout, AFrameLaysOutOnlyTheTreesThatChanged) {
    ui_test::Ui ui;
    List left(ui, "Left", 0), right(ui, "Right", 500);
    ui.Frame();
    ASSERT_GT(left.group->placed, 0);
    ASSERT_GT(right.group->placed, 0);
    // what the layout itself moved is looked at once more, then nothing is left to do
    ui.Frame(3);
    const int leftBefore = left.group->placed, rightBefore = right.group->placed;
    ui.Frame(5);
    EXPECT_EQ(left.group->placed, leftBefore) << "an unchanged frame lays nothing out";
    EXPECT_EQ(right.group->placed, rightBefore);

    // a longer text on one list: that list again, not the other
    left.rows[0]->GetComponent<Label>()->SetText("one\nline more\nand more");
    ui.Frame();
    EXPECT_GT(left.group->placed, leftBefore);
    EXPECT_EQ(right.group->placed, rightBefore);
    ExpectAsWhole(ui, left);

    // moving a list that no group places is no layout at all
    ui.Frame(3);
    const int settled = left.group->placed;
    left.object.rect().anchoredPosition.x += 7;
    ui.Frame();
    EXPECT_EQ(left.group->placed, settled);
}

TEST(DirtyLayout, ChangesOfEveryKindReachTheGroupAbove) {
    // each step changes the left list in one way; the frame's layout must agree with a whole one
    const std::vector<std::pair<const char*, std::function<void(List&)>>> changes = {
        {"a row hidden", [](List& l) { l.rows[1]->SetActive(false); }},
        {"a row resized by hand", [](List& l) { l.rows[0]->rect().sizeDelta = {10, 10}; }},
        {"a row moved by hand", [](List& l) { l.rows[2]->rect().anchoredPosition = {300, 300}; }},
        {"a row made first", [](List& l) { l.rows[2]->SetAsFirstSibling(); }},
        {"a row destroyed", [](List& l) { l.rows[1]->Destroy(); }},
        {"a row added", [](List& l) { l.object.AddChild("four").AddComponent<Label>().SetText("four"); }},
        {"a row's label disabled", [](List& l) { l.rows[0]->GetComponent<Label>()->SetEnabled(false); }},
        {"a spacing set", [](List& l) {
             l.group->spacing = 40;
             l.group->SetLayoutDirty();
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ui_test::Ui ui;
        List left(ui, "Left", 0);
        ui.Frame(3);
        change(left);
        ui.Frame(2);
        // rows may be gone or new: compare the list's own rect and the rows it has now
        left.rows.clear();
        for (std::size_t i = 0; i < left.object.childCount(); ++i) left.rows.push_back(left.object.child(i));
        ExpectAsWhole(ui, left);
    }
}

TEST(DirtyLayout, ANewCanvasSizeLaysEverythingOut) {
    ui_test::Ui ui;
    auto& stretched = ui.root().AddChild("Stretched");
    stretched.rect().anchorMin = {0, 0};
    stretched.rect().anchorMax = {1, 1};
    stretched.rect().sizeDelta = {0, 0};
    List list(ui, "List", 0);
    list.object.SetParent(stretched);
    ui.Frame(3);
    const int before = list.group->placed;
    ui.system().SetScreenSize(540, 960);
    ui.Frame();
    EXPECT_GT(list.group->placed, before);
    ExpectAsWhole(ui, list);
}

}  // namespace
