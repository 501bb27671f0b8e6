/*
 * Plays the timelines of one small banner and checks what they leave on its objects. The fixture
 * parses a JSON template, instantiates it under the test UI's root and runs a frame, so each of
 * its tests starts with the entry timeline already applied. Triggers and booleans then start
 * timelines, and time moves on either by exact Advance steps or by whole UI frames. The easing
 * curves are checked apart from the fixture.
 */
#include "UiTestUtil.h"

#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateFactory.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::ui;

// Targets are paths from the banner, and an empty target is the banner itself. Spin sits on layer
// 1, apart from Push, so the two can run at once. The expected values in the tests are worked out
// from these key times, so a changed key means changed numbers there.
constexpr const char* kTemplate = R"({
  "name": "Banner",
  "components": [{"type": "Animator", "entry": "Hidden",
    "timelines": {
      "Hidden": {"tracks": [{"target": "Panel", "property": "alpha", "keys": [{"t": 0, "value": 0}]}]},
      "Push": {"tracks": [
        {"target": "Panel", "property": "anchoredPosition", "keys": [{"t": 0, "value": [0, 200]}, {"t": 0.5, "value": [0, 0], "ease": "OutQuad"}]},
        {"target": "Panel", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 0.25, "value": 1}]},
        {"target": "Panel/Dot", "property": "active", "keys": [{"t": 0, "value": false}, {"t": 0.4, "value": true}]},
        {"target": "Panel/Dot", "property": "float", "name": "_Level", "keys": [{"t": 0, "value": 0}, {"t": 0.5, "value": 1}]}]},
      "Open": {"tracks": [{"target": "", "property": "scale", "keys": [{"t": 0, "value": [1, 1]}, {"t": 0.2, "value": [2, 2]}]}]},
      "Close": {"tracks": [{"target": "", "property": "scale", "keys": [{"t": 0, "value": [2, 2]}, {"t": 0.2, "value": [1, 1]}]}]},
      "Spin": {"loop": true, "layer": 1, "tracks": [{"target": "Panel/Dot", "property": "color", "keys": [{"t": 0, "value": "#000000"}, {"t": 1, "value": "#ffffff"}]}]}
    },
    "triggers": {"Push": "Push", "Spin": "Spin"},
    "bools": {"IsOpen": {"true": "Open", "false": "Close"}}}],
  "children": [{"name": "Panel", "components": [{"type": "CanvasGroup"}],
                "children": [{"name": "Dot", "components": [{"type": "Image"}]}]}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        tmpl = TemplateFactory::Parse("Banner", "UIComponent/Banner.json", kTemplate);
        auto made = ui.system().templates().Instantiate(tmpl, ui.root());
        EXPECT_TRUE(made) << made.error;
        banner = made.object;
        animator = banner->GetComponent<Animator>();
        panel = banner->Find("Panel");
        dot = banner->Find("Panel/Dot");
        ui.Frame();  // Start plays the entry timeline
    }
    Template tmpl;
    ui_test::Ui ui;
    // These four point into the tree that ui holds and own nothing.
    engine::Object* banner = nullptr;
    engine::Object* panel = nullptr;
    engine::Object* dot = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysItsTimelineWithEasing) {
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0) << "the entry timeline ran";
    std::vector<std::string> ended;
    animator->onTimelineEnd.AddListener([&](const std::string& name) { ended.push_back(name); });
    animator->SetTrigger("Push");
    // The first keys apply as soon as the trigger is set, before any time has passed.
    EXPECT_EQ(panel->rect().anchoredPosition, (engine::Vec2{0, 200}));
    EXPECT_FALSE(dot->activeSelf());
    // 0.25 s is half of the position track, the last key of the alpha track, and still short of
    // the dot's key at 0.4 s. The _Level track names no ease and reads 0.25 / 0.5 = 0.5.
    animator->Advance(0.25f);
    // OutQuad at half time: 1 - 0.25 = 0.75 of the way
    EXPECT_NEAR(panel->rect().anchoredPosition.y, 200 - 0.75f * 200, 1e-3);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 1, 1e-5);
    EXPECT_NEAR(dot->GetComponent<Image>()->GetFloat("_Level"), 0.5f, 1e-5);
    EXPECT_FALSE(dot->activeSelf()) << "active steps, it does not blend";
    // 0.45 s in all: past the dot's key at 0.4 s, but short of the timeline's end at 0.5 s.
    animator->Advance(0.2f);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_TRUE(animator->IsPlaying("Push"));
    // 0.65 s in all, past the last key, so the timeline ends and reports its name once.
    animator->Advance(0.2f);
    EXPECT_EQ(panel->rect().anchoredPosition, (engine::Vec2{0, 0})) << "ends holding its last keys";
    EXPECT_FALSE(animator->IsPlaying("Push"));
    EXPECT_EQ(ended, std::vector<std::string>{"Push"});
}

TEST_F(AnimatorTest, BooleansStartTheTimelineOfTheirNewValue) {
    animator->SetBool("IsOpen", true);
    // The frames have to add up to more than the 0.2 s of Open for the scale to reach its last
    // key.
    ui.Frame(30);
    EXPECT_EQ(banner->rect().localScale, (engine::Vec2{2, 2}));
    animator->SetBool("IsOpen", true);  // no change: nothing starts
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetBool("IsOpen", false);
    ui.Frame(30);
    EXPECT_EQ(banner->rect().localScale, (engine::Vec2{1, 1}));
    EXPECT_TRUE(animator->GetBool("IsOpen") == false);
}

TEST_F(AnimatorTest, LayersRunTogetherAndLoopsWrap) {
    animator->SetTrigger("Spin");
    animator->SetTrigger("Push");
    EXPECT_TRUE(animator->IsPlaying("Spin"));
    EXPECT_TRUE(animator->IsPlaying("Push"));
    // Spin loops over 1 s, so 1.25 s wraps to 0.25 s, a quarter of the way from black to white.
    // Push, at 0.5 s long and not looping, is over by then.
    animator->Advance(1.25f);
    EXPECT_NEAR(dot->GetComponent<Image>()->color.r, 0.25f, 1e-4);
    EXPECT_TRUE(animator->IsPlaying("Spin"));
    EXPECT_FALSE(animator->IsPlaying("Push"));
}

TEST_F(AnimatorTest, TriggersWithoutATimelineStaySet) {
    // The template maps no timeline to this name, so nothing uses the trigger up and it stays set
    // until it is reset.
    animator->SetTrigger("Like");
    EXPECT_TRUE(animator->IsTriggerSet("Like"));
    animator->ResetTrigger("Like");
    EXPECT_FALSE(animator->IsTriggerSet("Like"));
}

TEST(Easing, EndsAreFixed) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                   Ease::OutBack, Ease::InBack}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-5);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-5);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
}

}  // namespace
