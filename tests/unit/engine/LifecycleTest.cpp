/*
 * Pins down when a component's lifecycle calls run and in what order. The tests build a small tree
 * of objects, attach Recorders that write tagged lines into one shared journal, run frames by hand
 * and compare the journal with an exact list. Take() empties the journal as it hands the lines
 * over, so a comparison covers just what happened since the Take() before it.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::Object;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose teardown still writes to it
    Engine engine{{}};
    Object& Make(const std::string& name, Object* parent = nullptr) { return engine.scene().CreateObject(name, parent); }
    // AddComponent runs Awake before it returns, and OnEnable too if the object is active in the
    // tree, so those lines are in the journal before any frame.
    Recorder& Record(Object& o, const std::string& tag) { return o.AddComponent<Recorder>(journal, tag); }
};

TEST_F(LifecycleTest, RunsAwakeEnableStartUpdateDisableDestroyInOrder) {
    Object& a = Make("A");
    Record(a, "a");
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "a.OnEnable"}));
    engine.RunFrame();
    engine.RunFrame();
    // Start runs once, right before the first Update, so two frames give one Start and two
    // Updates.
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "a.Update", "a.Update"}));
    a.Destroy();
    EXPECT_TRUE(journal.Take().empty()) << "destruction waits for the end of the frame";
    engine.RunFrame();
    EXPECT_EQ(journal.Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(engine.scene().root().childCount(), 0u);
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    Object& parent = Make("P");
    Object& child = Make("C", &parent);
    parent.SetActive(false);
    Record(child, "c");
    EXPECT_EQ(journal.Take(), (Lines{"c.Awake"})) << "no OnEnable under an inactive parent";
    engine.RunFrame();
    EXPECT_TRUE(journal.Take().empty()) << "no Start or Update while inactive";
    parent.SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"c.OnEnable"}));
    // The child goes off first and writes c.OnDisable; after that neither the parent going off nor
    // the child's own flag coming back on changes its effective state, so they add no lines.
    child.SetActive(false);
    parent.SetActive(false);
    child.SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"c.OnDisable"})) << "still inactive through the parent";
    // OnEnable comes at once, while Start is still owed: no frame ran during the short time the
    // child was enabled above.
    parent.SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(journal.Take(), (Lines{"c.OnEnable", "c.Start", "c.Update"}));
    auto& rec = *child.GetComponent<Recorder>();
    rec.SetEnabled(false);
    engine.RunFrame();
    EXPECT_EQ(journal.Take(), (Lines{"c.OnDisable"}));
}

TEST_F(LifecycleTest, UpdatesInTreeOrderAndChangesDuringUpdateTakeEffectAtOnce) {
    Object& a = Make("A");
    Object& a1 = Make("A1", &a);
    Object& b = Make("B");
    Record(a, "a");
    Record(a1, "a1");
    Recorder& rb = Record(b, "b");
    engine.RunFrame();
    journal.Take();

    // A's update disables B (so B does not update this frame) and adds a new object, which starts
    // next frame.
    a.GetComponent<Recorder>()->onUpdate = [&] {
        b.SetActive(false);
        Record(Make("N"), "n");
        a.GetComponent<Recorder>()->onUpdate = nullptr;
    };
    engine.RunFrame();
    // A1 updates after N's lines because the walk takes A, then A's child, then B.
    EXPECT_EQ(journal.Take(), (Lines{"a.Update", "b.OnDisable", "n.Awake", "n.OnEnable", "a1.Update"}));
    b.SetActive(true);
    engine.RunFrame();
    // B gets no second Start, having had one in the first frame; N comes last as the newest child
    // of the root.
    EXPECT_EQ(journal.Take(), (Lines{"b.OnEnable", "a.Update", "a1.Update", "b.Update", "n.Start", "n.Update"}));
    (void)rb;
}

TEST_F(LifecycleTest, DestroyDuringIterationIsDeferredAndSkipsTheDestroyed) {
    Object& a = Make("A");
    Object& b = Make("B");
    Object& b1 = Make("B1", &b);
    Record(a, "a");
    Record(b, "b");
    Record(b1, "b1");
    engine.RunFrame();
    journal.Take();
    a.GetComponent<Recorder>()->onUpdate = [&] {
        b.Destroy();
        a.Destroy();
        a.Destroy();  // twice is harmless
    };
    engine.RunFrame();
    const Lines lines = journal.Take();
    // B and its child skip their update; teardown runs in the order of the Destroy calls.
    EXPECT_EQ(lines, (Lines{"a.Update", "b.OnDisable", "b.OnDestroy", "b1.OnDisable", "b1.OnDestroy", "a.OnDisable",
                            "a.OnDestroy"}));
    EXPECT_EQ(engine.scene().root().childCount(), 0u);
}

TEST_F(LifecycleTest, FindsComponentsOfActiveObjectsAndSurvivesUnload) {
    Object& a = Make("A");
    Object& kept = Make("Kept");
    Record(a, "a");
    Record(kept, "k");
    Object& off = Make("Off");
    Record(off, "off");
    off.SetActive(false);
    // Three Recorders exist, but the one on Off does not count while its object is inactive.
    EXPECT_EQ(engine.scene().FindObjectsOfType<Recorder>().size(), 2u);
    engine.scene().DontDestroyOnLoad(kept);
    engine.scene().Unload();
    engine.RunFrame();
    ASSERT_EQ(engine.scene().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(&engine.scene().FindObjectsOfType<Recorder>()[0]->gameObject(), &kept);
}

TEST_F(LifecycleTest, TreeOperations) {
    Object& a = Make("A");
    Object& b = Make("B", &a);
    Object& c = Make("C", &a);
    Make("D", &b);
    EXPECT_EQ(a.Find("B/D")->Path(), "A/B/D");
    EXPECT_EQ(a.Find("B/X"), nullptr);
    c.SetAsFirstSibling();
    EXPECT_EQ(a.child(0), &c);
    b.SetParent(c);
    EXPECT_EQ(a.Find("C/B/D")->name(), "D");
    // From the top the tree is now A, C, B, D, so taking B as A's parent would close a ring that
    // no longer hangs from the root.
    a.SetParent(b);  // into its own subtree: refused
    EXPECT_EQ(a.parent(), &engine.scene().root());
}

}  // namespace
