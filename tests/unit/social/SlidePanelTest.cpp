/*
 * Checks how a sliding panel follows a drag, decides on release whether it closes or rolls back,
 * and plays its slide. Each test stretches a view over a canvas and drives the panel directly:
 * moves first, then the release, then time steps. The last test runs the slide as a routine on the
 * engine's frame loop, because its length is counted in frames.
 */
#include "game/screens/common/SlidePanel.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ComfortSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// A full-screen view on a 1080-wide canvas.
struct SlidePanelTest : ::testing::Test {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's data.
    engine::Engine engine{{.resourceRoot = VELMORA_RESOURCES,
                           .dataDir = std::filesystem::temp_directory_path() / ("velmora-social-slide-" + std::to_string(::getpid())),
                           .seed = 1,
                           .headless = true}};
    engine::ui::UiSystem ui{engine.resources(), {}};
    engine::Object* view = nullptr;
    void SetUp() override {
        engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
        view = &canvas.gameObject().AddChild("View");
        view->rect().anchorMin = {0, 0};
        view->rect().anchorMax = {1, 1};
        view->rect().sizeDelta = {0, 0};
    }
};

}  // namespace

TEST_F(SlidePanelTest, ADragFollowsTheFingerButNeverLeftOfRest) {
    game::SlidePanel slide(*view, 100);
    slide.DragMove({120, 5}, true);
    EXPECT_FLOAT_EQ(slide.x(), 120);
    slide.DragMove({300, 0}, false);  // a vertical drag is not followed
    EXPECT_FLOAT_EQ(slide.x(), 120);
    slide.DragMove({-500, 0}, true);
    EXPECT_FLOAT_EQ(slide.x(), 0);
}

TEST_F(SlidePanelTest, AFlickOrTwoFifthsCloseAnythingLessRollsBackAt1000UnitsASecond) {
    game::SlidePanel slide(*view, 150);
    slide.DragMove({431, 0}, true);  // two fifths of 1080 is 432
    // One unit short of 432, and 20 is below the panel's flick speed of 150, so neither rule
    // closes it.
    EXPECT_FALSE(slide.DragEnd(20));
    EXPECT_TRUE(slide.isRollBack);
    // 0.1 s at 1000 units a second is 100 units: 431 becomes 331.
    slide.Step(0.1f);
    EXPECT_NEAR(slide.x(), 331, 0.01);
    // Four steps cover the remaining 331; the others show that it stops at 0 and does not
    // overshoot.
    for (int i = 0; i < 10; ++i) slide.Step(0.1f);
    EXPECT_FALSE(slide.isRollBack);
    EXPECT_FLOAT_EQ(slide.x(), 0);

    slide.DragMove({432, 0}, true);
    EXPECT_TRUE(slide.DragEnd(20));
    // Back at 0, only the speed can close the panel.
    slide.PutAtRest();
    EXPECT_TRUE(slide.DragEnd(150)) << "a flick closes from anywhere";
    EXPECT_FALSE(slide.DragEnd(149));
}

TEST_F(SlidePanelTest, WithReducedMotionTheSlideIsAJump) {
    struct Owner : engine::Component {};
    auto& owner = view->AddComponent<Owner>();
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        game::ComfortSettings::SetReducedMotion(reduced);
        game::SlidePanel slide(*view, 100);
        int frames = 0;
        bool done = false;
        slide.isPlayingAnimation = true;
        owner.StartRoutine(slide.Slide(true, [&] { done = true; }));
        // The limit of 100 frames ends the loop if the callback never runs.
        while (!done && frames < 100) {
            engine.RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, reduced ? 1 : game::SlidePanel::kSlideFrames);
        EXPECT_FLOAT_EQ(slide.x(), 0);
    }
}
