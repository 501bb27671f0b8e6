// Stand-ins for screens whose template cannot be made, and the screen of an error that stops the
// game: both are made in code, keep the game going where it can, and say what went wrong.
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/screens/system/StandInScreen.h"
#include "game/tables/TableController.h"
#include "../framework/ScreenStack.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;

namespace {

struct StandInTest : widget_test::ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        // Set before any screen is asked for, because the registry needs the maker at the moment a
        // template fails to load.
        screens->SetStandInMaker(StandInScreen::Maker());
        // the templates of these screens are taken away, as a careless update would
        screens->SetScreenLoader([load = TemplateScreenLoader(ui.templates())](const std::string& path, engine::Object& parent) {
            for (const char* gone : {"AchievementPopup", "RecorderList", "UITransition"}) {
                // A null object tells the registry that the template could not be made. The cast
                // is needed because both returns of the lambda must have the same type.
                if (path == std::string("UIComponent/") + gone) return static_cast<engine::Object*>(nullptr);
            }
            return load(path, parent);
        });
        ASSERT_TRUE(session.LoadTables());
        session.player().gameData = std::make_unique<GameData>();
        session.player().gameData->Init(10);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.RunFrame();
    }
    std::vector<UITAG> Stack() const { return test::StackTags(*screens); }
    void PressBack() {
        // The key is only queued here; the frame that follows is what handles it.
        test::QueueBackKey(engine);
        engine.RunFrame();
    }
};

using Tags = std::vector<UITAG>;

TEST_F(StandInTest, AMissingPopupOrStackedScreenStandsInWithItsKindAndCloses) {
    screens->ShowUI(UITAG::Main);
    Run(3);
    ASSERT_EQ(Stack(), Tags{UITAG::Main});
    for (const UITAG tag : {UITAG::AchievementPopup, UITAG::RecorderList}) {  // templates taken away
        // A new capture for each screen, so the second pass cannot succeed on the line logged by
        // the first.
        engine::LogCapture log;
        screens->ShowUI(tag);
        Run(30);
        auto* standIn = dynamic_cast<StandInScreen*>(screens->GetController(tag));
        ASSERT_NE(standIn, nullptr);
        EXPECT_EQ(standIn->uiType, DeclaredUIType(tag));
        EXPECT_NE(standIn->message().find("UIComponent/" + std::string(UITagName(tag)) + " is missing or broken"), std::string::npos);
        EXPECT_EQ(Stack(), (Tags{UITAG::Main, tag})) << "home stays under it";
        EXPECT_TRUE(log.Contains("a stand-in shows the error"));
        // The two passes try the two ways out: the back key for the popup, the card's own button
        // for the stacked screen.
        if (tag == UITAG::AchievementPopup) {
            PressBack();
        } else {
            standIn->gameObject().Find("Card/Close")->GetComponent<engine::ui::Button>()->onClick.Invoke();
        }
        Run(30);
        EXPECT_EQ(Stack(), Tags{UITAG::Main}) << UITagName(tag) << " closed";
        EXPECT_TRUE(screens->GetController(UITAG::Main)->IsShow());
    }
}

TEST_F(StandInTest, AMissingStandaloneScreenHidesNothing) {
    screens->ShowUI(UITAG::Main);
    screens->ShowUI(UITAG::UITransition);  // template taken away
    Run(3);
    UIControllerBasic* standIn = screens->GetController(UITAG::UITransition);
    EXPECT_EQ(standIn->uiType, UIType::Standalone);
    EXPECT_EQ(standIn->gameObject().childCount(), 0u) << "no card over the screens";
    EXPECT_EQ(Stack(), Tags{UITAG::Main});
}

TEST_F(StandInTest, ShippedTemplatesDeclareTheKindTheirStandInsTake) {
    // Replaces the loader from SetUp, which withholds three templates, so that every shipped
    // screen can be made.
    screens->SetScreenLoader(TemplateScreenLoader(ui.templates()));
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELMORA_RESOURCES) / "UIComponent")) {
        // The file name without its extension is the tag's name, as in UITransition.
        const std::optional<UITAG> tag = UITagFromName(entry.path().stem().string());
        if (!tag) continue;  // a part, not a screen
        UIControllerBasic* screen = screens->GetController(*tag);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(dynamic_cast<StandInScreen*>(screen), nullptr) << UITagName(*tag) << " is made from its template";
        EXPECT_EQ(screen->uiType, DeclaredUIType(*tag)) << UITagName(*tag);
    }
}

TEST(ErrorScreen, ATableErrorIsShownWithWhereTheLogIs) {
    // This test makes its own session instead of using the fixture, because it needs a resource
    // folder without tables. The process id keeps runs at the same time apart.
    const auto empty = std::filesystem::temp_directory_path() / ("velmora-no-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    GameSession session({.resourceRoot = empty, .dataDir = empty / "data"});
    engine::Engine& engine = session.engine();
    engine::ui::UiSystem ui{engine.resources(), {}};
    engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
    UIController& screens = canvas.gameObject().AddComponent<UIController>();
    screens.SetStandInMaker(StandInScreen::Maker());
    // Opened before Start, because the error screen names the log file's path. The file and the
    // data folder both lie in the temporary folder and go with it at the end.
    engine::Log::OpenFile(empty / "velmora.log");
    session.Start();
    engine.RunFrame();
    engine.RunFrame();
    // The error screen is found by its object's name under the canvas, not through a tag.
    engine::Object* error = canvas.gameObject().Find("Error");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->activeInHierarchy());
    const std::string& message = error->GetComponent<StandInScreen>()->message();
    EXPECT_NE(message.find("The game cannot start: Table \"Localization\": CSV not found"), std::string::npos) << message;
    EXPECT_NE(message.find("The log is in " + (empty / "velmora.log").string()), std::string::npos) << message;
    EXPECT_EQ(error->Find("Card/Close"), nullptr) << "no way on";
    std::filesystem::remove_all(empty);
}

}  // namespace
