/*
 * Works the settings screen as a player would and checks that each change reaches its store, its
 * picture or caption, and the texts already on display. Most settings live in the progress, while
 * reduced motion and text size are kept in the preferences. A test opens the screen, taps a switch
 * or calls a handler, and then reads both the stored value and what is shown. The reset goes
 * through a question box before it touches the save.
 */
#include "SystemScreenTest.h"

#include "engine/ui/Image.h"
#include "game/core/ComfortSettings.h"
#include "game/widgets/ReaderTextScale.h"
#include "game/screens/system/UISetting.h"

#include <algorithm>

namespace game::test {
namespace {

class SettingTest : public SystemScreenTest {
protected:
    UISetting& Open() {
        registry().ShowUI(UITAG::Setting);
        Frames();
        return Screen<UISetting>(UITAG::Setting);
    }
    // Reads the picture actually shown in a row's switch, to compare with the one the screen names
    // for on or off.
    std::string Picture(std::string_view row) {
        return Part(UITAG::Setting, "Panel/" + std::string(row) + "/Switch").GetComponent<engine::ui::Image>()->sprite.path;
    }
};

TEST_F(SettingTest, EachSwitchFlipsItsSettingAndPicture) {
    struct Case {
        const char* row;
        // A pointer to member lets one loop read three different fields of the progress.
        bool GameData::*field;  // null: the reduced-motion preference
    };
    const Case cases[] = {{"Music", &GameData::Music}, {"Sound", &GameData::SoundEffect},
                          {"MessageWating", &GameData::MessageWaiting}, {"ReducedMotion", nullptr}};
    UISetting& s = Open();
    auto value = [&](const Case& c) { return c.field ? (*player().gameData).*c.field : ComfortSettings::GetReducedMotion(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The starting value is read and not assumed, and the second tap brings it back, so the
        // loop works whatever the defaults are.
        const bool before = value(c);
        EXPECT_EQ(Picture(c.row), s.togglePicture(before));
        Tap(UITAG::Setting, "Panel/" + std::string(c.row) + "/Switch");
        EXPECT_EQ(value(c), !before);
        EXPECT_EQ(Picture(c.row), s.togglePicture(!before));
        Tap(UITAG::Setting, "Panel/" + std::string(c.row) + "/Switch");
        EXPECT_EQ(value(c), before);
    }
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs().GetInt(ComfortSettings::ReducedMotionKey, -1), 0) << "kept in the preferences store";
}

TEST_F(SettingTest, TheLanguageSwitchesAtOnceOnTheOpenScreens) {
    UISetting& s = Open();
    EXPECT_EQ(Text(UITAG::Setting, "Panel/Language/Button/Caption"), UISetting::EnglishCaption);
    EXPECT_EQ(Text(UITAG::Setting, "Header/Title"), "Settings");
    // Cleared first, so that only the language switch can have set it again.
    player().isPostDataDirty = false;
    s.OnClickLanguage();
    // Language 41 shows the Chinese texts and 10 the English ones.
    EXPECT_EQ(player().gameData->Language, 41);
    EXPECT_EQ(Text(UITAG::Setting, "Panel/Language/Button/Caption"), UISetting::ChineseCaption);
    EXPECT_EQ(Text(UITAG::Setting, "Header/Title"), "設定") << "labels already shown change too";
    EXPECT_EQ(Text(UITAG::Setting, "Panel/TextSize/Button/Caption"), "標準");
    EXPECT_TRUE(player().isPostDataDirty) << "the feed rebuilds its texts";
    s.OnClickLanguage();
    EXPECT_EQ(player().gameData->Language, 10);
    player().gameData->Language = 22;  // any language but English switches to English
    s.OnClickLanguage();
    EXPECT_EQ(player().gameData->Language, 10);
}

TEST_F(SettingTest, TheDebugButtonShowsOnlyInADebugStart) {
    Open();
    EXPECT_FALSE(Part(UITAG::Setting, "Panel/Debug").activeSelf());
    // A game started with --debug (its controller is not started here: no frame runs).
    session().Start().SetDebugConsole(true);
    // The page was filled before the debug start, so it has to be updated for the button to
    // appear.
    Screen<UISetting>(UITAG::Setting).UpdatePage();
    EXPECT_TRUE(Part(UITAG::Setting, "Panel/Debug").activeSelf());
}

TEST_F(SettingTest, TheTextSizeStepsRoundAndReflowTheReadersTexts) {
    UISetting& s = Open();
    // A chat-like label under a screen that follows the reader's text size.
    engine::Object& screen = registry().gameObject().AddChild("Reading");
    // The scale sits on the parent, and the label below it takes its size from there without being
    // told.
    screen.AddComponent<ReaderTextScale>();
    engine::Object& line = screen.AddChild("Line");
    // The width is fixed, so a larger text can only grow downwards, where the height shows it.
    line.rect().sizeDelta = {400, 100};
    auto& label = line.AddComponent<engine::ui::Label>();
    label.SetText("A line long enough to wrap over a few lines at this width, more or less.");
    // Lays the label out once at the standard size, which the later heights are compared with.
    Frames();
    const float standard = label.preferredHeight();
    struct Step {
        TextSizeStep step;
        const char* caption;
        float scale;
    };
    // The steps run in a circle from Standard: Large, Small and back to Standard after three
    // clicks.
    for (const Step& want : {Step{TextSizeStep::Large, "Large", 1.2f}, Step{TextSizeStep::Small, "Small", 0.9f},
                             Step{TextSizeStep::Standard, "Standard", 1.0f}}) {
        SCOPED_TRACE(want.caption);
        s.OnClickTextSize();
        EXPECT_EQ(ComfortSettings::GetTextSize(), want.step);
        EXPECT_EQ(prefs().GetInt(ComfortSettings::TextSizeKey, -1), static_cast<int>(want.step));
        EXPECT_EQ(Text(UITAG::Setting, "Panel/TextSize/Button/Caption"), want.caption);
        EXPECT_FLOAT_EQ(label.SizeFactor(), want.scale);
        // Larger text has to be taller, while for the small step an equal height is also accepted.
        if (want.scale > 1) EXPECT_GT(label.preferredHeight(), standard);
        if (want.scale < 1) EXPECT_LE(label.preferredHeight(), standard);
    }
    // 7 matches none of the steps, so reading it must not hand out an invalid enum value.
    prefs().SetInt(ComfortSettings::TextSizeKey, 7);
    EXPECT_EQ(ComfortSettings::GetTextSize(), TextSizeStep::Standard) << "a damaged value reads as the standard size";
}

TEST_F(SettingTest, ResetAsksFirstThenStartsANewGame) {
    UISetting& s = Open();
    // The text need not be a real progress, since only the presence of the key is checked.
    prefs().SetString("Save", "kept until the player says yes");
    s.OnClickResetRecord();
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(BoxText(), TableController::Instance()->GetLocaliztionText(UISetting::ResetTextID));
    // Closing the box by its background counts as no answer, so the reset must be asked for again.
    Box().OnClickBackground();
    EXPECT_TRUE(prefs().HasKey("Save")) << "closing the question changes nothing";
    s.OnClickResetRecord();
    Yes();
    EXPECT_FALSE(prefs().HasKey("Save"));
    // The request log is searched for any clear-all, because other screen requests may stand
    // before or after it.
    const auto& requests = registry().Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto& r) { return r.kind == UIController::ScreenRequest::Kind::ClearAll; }))
        << "every screen was cleared for the new game";
}

}  // namespace
}  // namespace game::test
