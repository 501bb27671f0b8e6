// The three week scenes: the mirror's four taps, the vending scene's phases and drops, the ward's
// thirty seconds, and the common closing (hidden a second after Close, the week handed over).
#include "SceneFixture.h"

#include "engine/ui/Animator.h"
#include "engine/ui/RectMath.h"
#include "game/screens/week/TransitionDropArea.h"
#include "game/screens/week/UITransitionHospital.h"
#include "game/screens/week/UITransitionMirrow.h"
#include "game/screens/week/UITransition_Vending.h"

using namespace game;
using game::testing::SceneFixture;

namespace {

struct SceneTest : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        player->InitMessageSystem(true);  // week 1's story, so the hand-over starts week 2
    }
};

engine::ui::PointerEventData PointerAt(engine::Vec2 canvas) {
    engine::ui::PointerEventData e;
    e.position = canvas;
    return e;
}

TEST_F(SceneTest, MirrorTakesThreeStepsAndAClosingTap) {
    auto& mirror = Open<UITransitionMirrow>(UITAG::Transition_Mirrow);
    auto* animator = mirror.gameObject().GetComponent<engine::ui::Animator>();
    ASSERT_NE(animator, nullptr);
    const char* steps[] = {"Phase1", "Phase2", "phase3"};
    for (int i = 0; i < 3; ++i) {
        mirror.OnClick();
        EXPECT_EQ(MirrowPhaseName(mirror.state()), steps[i]);
        EXPECT_TRUE(animator->IsPlaying(steps[i])) << steps[i];
        Seconds(0.5f);
    }
    EXPECT_TRUE(mirror.IsShow());
    mirror.OnClick();
    mirror.OnClick();  // a tap while it closes changes nothing
    Seconds(0.9f);
    EXPECT_TRUE(mirror.IsShow());
    EXPECT_EQ(Day(), 1);
    Seconds(0.2f);
    EXPECT_FALSE(mirror.IsShow());
    EXPECT_EQ(Day(), 2);
    EXPECT_FALSE(player->gameData->NextDay);
    EXPECT_TRUE(screens->StackContain(UITAG::Newsfeed));

    // Opened again, it starts from the first step.
    mirror.Show();
    EXPECT_EQ(mirror.state(), MirrowPhase::None);
}

// The mirror reads the finger: a tap steps it on, a press that slides away (a swipe over the glass)
// is cancelled and leaves it where it was; a small wobble is still a tap.
TEST_F(SceneTest, MirrorStepsOnTapsNotOnPressesThatSlideAway) {
    auto& mirror = Open<UITransitionMirrow>(UITAG::Transition_Mirrow);
    auto& ev = ui.events();
    const engine::Vec2 centre{engine.platform().DisplayWidth() / 2.0f, engine.platform().DisplayHeight() / 2.0f};
    auto press = [&](std::initializer_list<engine::Vec2> path) {
        ev.PointerDown(0, centre);
        engine::Vec2 at = centre;
        for (engine::Vec2 step : path) ev.PointerMove(0, at = centre + step);
        ev.PointerUp(0, at);
        ui.InputStep(engine.scene());
    };
    press({{0, 40}, {0, 160}});
    EXPECT_EQ(mirror.state(), MirrowPhase::None);
    press({{-30, 0}, {-70, 5}, {-20, 0}});  // out past the bound and back: still cancelled
    EXPECT_EQ(mirror.state(), MirrowPhase::None);
    press({{12, 10}});
    EXPECT_EQ(mirror.state(), MirrowPhase::Phase1);
    press({});
    EXPECT_EQ(mirror.state(), MirrowPhase::Phase2);
}

TEST_F(SceneTest, HospitalCannotBeSkippedAndMovesTheWeekOnAfterThirtySeconds) {
    auto& ward = Open<UITransitionHospital>(UITAG::Transition_hospital);
    EXPECT_FALSE(screens->StackContain(UITAG::Transition_hospital));
    Seconds(29.8f);
    EXPECT_TRUE(ward.IsShow());
    EXPECT_EQ(Day(), 1);
    Seconds(0.3f);
    EXPECT_EQ(Day(), 2);
    EXPECT_TRUE(screens->StackContain(UITAG::Newsfeed));
    EXPECT_TRUE(ward.IsShow());
    Seconds(1.1f);
    EXPECT_FALSE(ward.IsShow());
}

TEST_F(SceneTest, VendingPhasesFollowTheDropsAndTheTimers) {
    auto& v = Open<UITransition_Vending>(UITAG::Transition_VendingAndTesting);
    auto& drops = *Part(v, "Vending/Entry").GetComponent<TransitionDropArea>();
    auto& potionArea = *Part(v, "Testing/PotionDropArea").GetComponent<TransitionDropArea>();
    engine::ui::PointerEventData e;

    // The coin follows the finger and pays when dropped.
    auto pointer = PointerAt({300, 700});
    v.OnDrag(pointer);
    EXPECT_EQ(engine::ui::GetWorldPosition(Part(v, "Vending/Money")).x, 300);
    drops.OnDrop(e);
    EXPECT_FALSE(Active(v, "Vending/Money"));
    EXPECT_FALSE(Active(v, "Testing"));

    v.OnClickBuy();
    Seconds(4.4f);
    EXPECT_EQ(v.phase(), DragPhase::VendingPhase);
    Seconds(0.2f);
    ASSERT_EQ(v.phase(), DragPhase::TestingPhase1);
    EXPECT_TRUE(Active(v, "Testing"));
    EXPECT_FALSE(Active(v, "Vending"));
    EXPECT_FALSE(Active(v, "Testing/Hand"));

    // The handle moves only to the left, and counts once more than 10 units from where it was.
    engine::Object& handle = Part(v, "Testing/HandControl");
    const engine::Vec2 start = engine::ui::GetWorldPosition(handle);
    auto right = PointerAt({start.x + 40, start.y});
    v.OnDrag(right);
    EXPECT_EQ(engine::ui::GetWorldPosition(handle).x, start.x);
    auto near = PointerAt({start.x - 8, start.y});
    v.OnDrag(near);
    EXPECT_FALSE(Active(v, "Testing/Hand"));
    auto far = PointerAt({start.x - 60, start.y + 200});
    v.OnDrag(far);
    EXPECT_TRUE(Active(v, "Testing/Hand"));
    EXPECT_EQ(engine::ui::GetWorldPosition(handle).y, engine::ui::GetWorldPosition(Part(v, "Testing/Hand")).y);
    Seconds(5.9f);
    EXPECT_EQ(v.phase(), DragPhase::TestingPhase1);
    Seconds(0.2f);
    ASSERT_EQ(v.phase(), DragPhase::TestingPhase2);

    // Before the result, the test button does nothing.
    v.OnClickStartTesting();
    potionArea.OnDrop(e);
    EXPECT_FALSE(Active(v, "Testing/Potion"));
    v.OnClickStartTesting();
    Seconds(16.4f);
    EXPECT_EQ(v.phase(), DragPhase::TestingPhase2);
    EXPECT_FALSE(Active(v, "NextArrow"));
    EXPECT_TRUE(v.IsShow());
    EXPECT_EQ(Day(), 1);
    Seconds(0.2f);
    ASSERT_EQ(v.phase(), DragPhase::End);
    EXPECT_TRUE(Active(v, "NextArrow"));

    v.OnClickStartTesting();
    EXPECT_EQ(Day(), 2);
    Seconds(1.1f);
    EXPECT_FALSE(v.IsShow());
    // The vending scene opens no newsfeed: the screen beneath shows again.
    EXPECT_FALSE(screens->StackContain(UITAG::Newsfeed));
}

TEST_F(SceneTest, CoinDroppedOnThePotionAreaAlsoPays) {
    auto& v = Open<UITransition_Vending>(UITAG::Transition_VendingAndTesting);
    engine::ui::PointerEventData e;
    Part(v, "Testing/PotionDropArea").GetComponent<TransitionDropArea>()->OnDrop(e);
    EXPECT_FALSE(Active(v, "Vending/Money"));
    Seconds(0.5f);
    EXPECT_TRUE(Active(v, "Vending/Buy"));
    EXPECT_EQ(v.phase(), DragPhase::VendingPhase);
}

}  // namespace
