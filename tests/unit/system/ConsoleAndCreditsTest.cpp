/*
 * Drives the debug console, the credits and the demo-end popup, and checks what they leave in the
 * progress, the preferences and the platform. Console tests fill an input field, call the button's
 * handler and then read the status text or the stored data. In the credits, the flag given to Show
 * decides whether Close simply closes or first offers a new game. The feedback address is tested
 * as plain text first and then through a tap, which the platform records as an opened address.
 */
#include "SystemScreenTest.h"
#include "../widgets/Parts.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/save/SaveSystem.h"
#include "game/screens/system/UICredits.h"
#include "game/screens/system/UIDebugPopup.h"
#include "game/screens/system/UIDemoEndPopup.h"
#include "game/screens/social/ExternalLinks.h"

namespace game::test {
namespace {

class ConsoleTest : public SystemScreenTest {
protected:
    // The handlers read their input from the screen's fields, so the popup has to be shown before
    // a test fills them.
    UIDebugPopup& Open() {
        registry().ShowUI(UITAG::DebugPopup);
        return Screen<UIDebugPopup>(UITAG::DebugPopup);
    }
};

TEST_F(ConsoleTest, AWeekThatIsNoNumberWithAStoryIsRefused) {
    UIDebugPopup& console = Open();
    // A known week, so that a refused input which still changed the progress would show.
    player().gameData->StroyDay = 1;
    struct Case {
        const char* day;
        const char* says;
    };
    // The whole text must be a decimal number, so "3a" and "0x2" fail as well as the empty text.
    // 99 passes that test and is refused only because it has no story.
    for (const Case& c : {Case{"3a", "is not a week number"}, Case{"-1", "is not a week number"}, Case{"", "is not a week number"},
                          Case{"0x2", "is not a week number"}, Case{"99", "has no story"}}) {
        SCOPED_TRACE(c.day);
        PartGet<engine::ui::InputField>(console, "Panel/Day/Input").SetText(c.day);
        console.OnClickChangeWeek();
        EXPECT_NE(console.status().find(c.says), std::string::npos) << console.status();
        EXPECT_EQ(player().gameData->StroyDay, 1) << "nothing changed";
        EXPECT_EQ(Text(UITAG::DebugPopup, "Panel/Status"), console.status()) << "the message shows on the console";
    }
}

TEST_F(ConsoleTest, AWeekChangeStartsThatWeeksStoryInTheRooms) {
    UIDebugPopup& console = Open();
    // Blanks around the number are accepted: " 2 " reads as week 2.
    PartGet<engine::ui::InputField>(console, "Panel/Day/Input").SetText(" 2 ");
    console.OnClickChangeWeek();
    EXPECT_EQ(player().gameData->StroyDay, 2);
    EXPECT_FALSE(player().gameData->MessageList.empty()) << "the week's first nodes were filed";
    // Room 0 is what a missing room tag parses to, so a node filed there would mean its tags were
    // misread.
    for (const auto& room : player().gameData->MessageList) EXPECT_NE(room->ChatRoomID, 0);
}

TEST_F(ConsoleTest, AnEmptyFlowIsTheDefaultFlow) {
    UIDebugPopup& console = Open();
    PartGet<engine::ui::InputField>(console, "Panel/Knot/Input").SetText("no_such_knot");
    console.OnClickSkipStory();
    // The handler writes the flow it used back into the field.
    EXPECT_EQ(PartGet<engine::ui::InputField>(console, "Panel/Flow/Input").text(), "DEFAULT_FLOW");
    EXPECT_TRUE(player().gameData->MessageList.empty()) << "the end of a flow opens no chat";
}

TEST_F(ConsoleTest, TheProgressGoesOutAndComesBackThroughTheClipboard) {
    UIDebugPopup& console = Open();
    // A week other than the default makes the exported progress recognisable after the round trip.
    player().gameData->StroyDay = 4;
    console.OutputRecord();
    const std::string copied = engine().platform().GetClipboard();
    EXPECT_EQ(SaveSystem::DeserializeSaveData(copied)->StroyDay, 4);

    // The text is decoded before anything is written, so a bad one leaves the store without a
    // save.
    PartGet<engine::ui::InputField>(console, "Panel/Record/Input").SetText("certainly not Base64 !");
    console.InputRecord();
    EXPECT_NE(console.status().find("not a progress"), std::string::npos);
    EXPECT_FALSE(prefs().HasKey("Save")) << "refused: nothing stored";
    EXPECT_TRUE(registry().StackContain(UITAG::DebugPopup)) << "and the console stays open";

    // Pasting only fills the field; the progress is stored by the InputRecord call that follows.
    console.PasteRecord();
    EXPECT_EQ(PartGet<engine::ui::InputField>(console, "Panel/Record/Input").text(), copied);
    console.InputRecord();
    ASSERT_TRUE(prefs().HasKey("Save"));
    EXPECT_EQ(SaveSystem::DeserializeSaveData(prefs().GetString("Save"))->StroyDay, 4);
}

TEST_F(SystemScreenTest, CreditsCloseOrOfferANewGame) {
    auto& credits = Screen<UICredits>(UITAG::Credits);
    // Language 41 selects the Chinese logo, so it must be set before the credits are shown.
    player().gameData->Language = 41;
    credits.Show(false);
    EXPECT_EQ(PartGet<engine::ui::Image>(credits, "Logo").sprite.path, "UI/Main/LogoSpriteZH");
    credits.Close();
    Frames();
    EXPECT_FALSE(credits.IsShow()) << "from the settings it just closes";
    EXPECT_FALSE(BoxOpen());

    credits.Show(true);
    credits.Close();
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(BoxText(), TableController::Instance()->GetLocaliztionText(UICredits::RestartTextID));
    // Runs the "no" answer directly; the frames after it let the screen close.
    Box().NoActionFunc();
    Frames();
    EXPECT_FALSE(credits.IsShow()) << "\"no\" closes the credits";

    // A save must exist beforehand, or its absence after "yes" would prove nothing.
    prefs().SetString("Save", "the game before");
    credits.Show(true);
    credits.Close();
    Yes();
    EXPECT_FALSE(prefs().HasKey("Save")) << "\"yes\" starts a new game";
}

TEST(DemoEndFeedback, OnlyAnHttpsSettingIsOpened) {
    engine::Log::SetConsole(false);
    const std::string fallback(ExternalLinks::kDefaultAddress);
    struct Case {
        const char* json;
        std::string opens;
    };
    // The fallback covers a scheme other than https, a blank inside the address, a missing key and
    // JSON that breaks off, so a damaged setting still leaves the button an address to open.
    for (const Case& c : {Case{R"({"feedback": "https://forms.example/velmora"})", "https://forms.example/velmora"},
                          Case{R"({"feedback": "http://forms.example/velmora"})", fallback},
                          Case{R"({"feedback": "https://forms.example/a b"})", fallback},
                          Case{R"({"feedback": "file:///etc/passwd"})", fallback}, Case{R"({"other": 1})", fallback},
                          Case{R"({"feedback": )", fallback}}) {
        EXPECT_EQ(UIDemoEndPopup::FeedbackAddressFromText(c.json, "Config/feedback.json"), c.opens) << c.json;
    }
}

TEST_F(SystemScreenTest, TheDemoEndButtonOpensTheConfiguredForm) {
    registry().ShowUI(UITAG::DemoEndPopup);
    Tap(UITAG::DemoEndPopup, "Panel/Link");
    ASSERT_EQ(engine().platform().openedUrls().size(), 1u);
    // Compared with the address the configuration yields, so the test holds when the configured
    // form changes.
    EXPECT_EQ(engine().platform().openedUrls()[0], UIDemoEndPopup::FeedbackAddress(engine().resources()));
    EXPECT_TRUE(engine().platform().openedUrls()[0].starts_with("https://"));
}

}  // namespace
}  // namespace game::test
