// The ending: what it reads from the story (keepsakes, companions, the three scene rows), the
// two-second gap between lines, the scene changes and the music, and a story without the ending's
// variables.
#include "SceneFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "game/widgets/AudioManager.h"
#include "game/screens/week/UIEndingTransition.h"

#include <map>
#include <vector>

using namespace game;
using game::testing::SceneFixture;

namespace {

// Sets story variables, opens the ending and reads the result back from named parts of its
// template. The order matters: the week's story is loaded first, the variables are set next and
// the screen is opened last, since its texts and companions are checked as soon as it is up. From
// then on a test moves the scenes along only with clicks and simulated seconds.
struct EndingTest : SceneFixture {
    // Week 1's story declares every variable the ending reads.
    void LoadWeek() { player->InitMessageSystem(true); }
    void Set(const std::map<std::string, bool>& flags) {
        for (const auto& [name, value] : flags) InkManager::Instance()->SetStoryVariable(name, value);
    }
    // Open shows the screen again on every call and runs one frame, so a test can change the flags
    // and call this once more to get a fresh reading.
    UIEndingTransition& Ending() { return Open<UIEndingTransition>(UITAG::Ending); }
    std::string Line(const UIEndingTransition& e, int i) {
        return Part(e, "Texts/Line" + std::to_string(i)).GetComponent<engine::ui::Label>()->text();
    }
    // Expected lines are looked up by id in the text table, so the checks do not depend on the
    // wording.
    std::string Text(int id) { return TableController::Instance()->GetLocaliztionText(id); }
};

TEST_F(EndingTest, CompanionsFollowTheLoveFlagsAndFamilyComesWhenThereIsNone) {
    LoadWeek();
    struct Case {
        std::map<std::string, bool> flags;
        std::vector<std::string> shown, hidden;
    };
    // The hidden lists are samples, not the full set of absent companions: the third case, for
    // example, does not check Rell or Dask.
    const std::vector<Case> cases = {
        {{}, {"Family"}, {"Tavo", "Wemble", "Rell", "Dask", "Mib"}},
        {{{"DateLoveConfirmed_Dask", true}}, {"Dask"}, {"Family", "Tavo", "Rell"}},
        {{{"DateLoveConfirmed_Tavo", true}, {"DateLoveConfirmed_Mib", true}}, {"Tavo", "Mib"}, {"Family", "Wemble"}},
    };
    for (const Case& c : cases) {
        // The story keeps its variables from one case to the next. Without this reset Dask's flag
        // from the second case would still be set in the third.
        for (const char* love : {"DateLoveConfirmed_Tavo", "DateLoveConfirmed_Wemble", "DateLoveConfirmed_Rell", "DateLoveConfirmed_Dask",
                                 "DateLoveConfirmed_Mib"})
            InkManager::Instance()->SetStoryVariable(love, false);
        Set(c.flags);
        auto& e = Ending();
        for (const auto& name : c.shown) EXPECT_TRUE(Part(e, "PhotoScene/Companions/" + name).activeSelf()) << name;
        for (const auto& name : c.hidden) EXPECT_FALSE(Part(e, "PhotoScene/Companions/" + name).activeSelf()) << name;
    }
}

TEST_F(EndingTest, LinesComeTwoSecondsApartThroughTheThreeScenes) {
    LoadWeek();
    Set({{"WembleToken_Shrimp", true}, {"DaskToken_Wallet", true}});
    // A row number leads to its text ids: the hundreds give the scene, the last two digits the
    // row, and the final digit counts the lines. Row 102 starts at 27001021, and the third line of
    // row 307 is 27003073.
    InkManager::Instance()->SetStoryVariable("EndingScene_Mirror", 102);
    InkManager::Instance()->SetStoryVariable("EndingScene_Pack", 201);
    InkManager::Instance()->SetStoryVariable("EndingScene_Trip", 307);
    auto& e = Ending();
    EXPECT_TRUE(Part(e, "BagpackScene/Keepsakes/Shrimp").activeSelf());
    EXPECT_TRUE(Part(e, "BagpackScene/Keepsakes/Wallet").activeSelf());
    EXPECT_FALSE(Part(e, "BagpackScene/Keepsakes/Cup").activeSelf());
    ASSERT_EQ(e.sceneTexts().size(), 3u);
    EXPECT_EQ(e.sceneTexts()[0].front(), 27001021);
    EXPECT_EQ(e.sceneTexts()[2].back(), 27003073);
    EXPECT_EQ(e.phaseValue(), 1);

    // The first line needs no wait; the gap applies from the second one on.
    e.OnClick();
    EXPECT_EQ(Line(e, 0), Text(27001021));
    Seconds(1.5f);
    e.OnClick();  // too soon: ignored
    EXPECT_EQ(e.shownLines(), 1);
    // 1.5 + 0.6 = 2.1 s since the first line. The next click works only because the ignored one
    // did not restart the gap.
    Seconds(0.6f);
    e.OnClick();
    EXPECT_EQ(Line(e, 1), Text(27001022));
    Seconds(2.1f);
    e.OnClick();
    EXPECT_EQ(e.shownLines(), 3);
    // The earlier lines have moved up by the new line's height.
    Seconds(1.0f);
    // Canvas y points up, so the older line has the greater y.
    EXPECT_GT(Part(e, "Texts/Line0").rect().anchoredPosition.y, Part(e, "Texts/Line1").rect().anchoredPosition.y);
    EXPECT_EQ(Part(e, "Texts/Line2").GetComponent<engine::ui::Label>()->color.a, 1.0f);
    EXPECT_TRUE(Part(e, "NextLabel").activeSelf());
    EXPECT_FALSE(Part(e, "TextArrow").activeSelf());

    auto* animator = e.gameObject().GetComponent<engine::ui::Animator>();
    // With the 1.0 s above this makes 2.1 s since the third line. The gap also holds before a
    // change of scene.
    Seconds(1.1f);
    e.OnClick();  // the next scene...
    EXPECT_EQ(e.phaseValue(), 2);
    EXPECT_TRUE(animator->IsPlaying("MirrorToBag"));
    EXPECT_EQ(Part(e, "Texts/Line0").GetComponent<engine::ui::Label>()->color.a, 0.0f);
    e.OnClick();  // ...and its first line at once
    EXPECT_EQ(Line(e, 0), Text(27002011));
    // Two more lines complete the second scene's three; the click after them moves on to the third
    // scene.
    for (int i = 0; i < 2; ++i) {
        Seconds(2.1f);
        e.OnClick();
    }
    Seconds(2.1f);
    e.OnClick();
    EXPECT_EQ(e.phaseValue(), 3);
    // Here the click comes before the wait, as a new scene's first line is due at once. The last
    // wait then also covers the gap before the click that ends the trip.
    for (int i = 0; i < 3; ++i) {
        e.OnClick();
        Seconds(2.1f);
    }
    EXPECT_EQ(Line(e, 2), Text(27003073));
    e.OnClick();
    EXPECT_EQ(e.phaseValue(), 4);
    EXPECT_TRUE(animator->IsPlaying("TripEnd"));
    const AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->PlayList.empty());
    EXPECT_EQ(audio->PlayList.back(), std::make_pair(std::string("Velmora_BGM"), true));

    // The closing phase keeps the same gap; the click after it brings up the popup.
    Seconds(2.1f);
    e.OnClick();
    EXPECT_TRUE(screens->StackContain(UITAG::TextPopup));
}

TEST_F(EndingTest, AStoryWithoutTheEndingsVariablesTellsTheDefaultRowsWithTheFamily) {
    // No week is loaded: the story names nothing.
    auto& e = Ending();
    // With no variables to read, each scene must fall back to a row of its own instead of staying
    // empty.
    ASSERT_EQ(e.sceneTexts().size(), 3u);
    EXPECT_EQ(e.sceneTexts()[0].front(), 27001041);  // row 104
    EXPECT_EQ(e.sceneTexts()[1].front(), 27002031);  // row 203
    EXPECT_EQ(e.sceneTexts()[2].front(), 27003061);  // row 306
    EXPECT_TRUE(Part(e, "PhotoScene/Companions/Family").activeSelf());
    e.OnClick();
    EXPECT_EQ(Line(e, 0), Text(27001041));
}

}  // namespace
