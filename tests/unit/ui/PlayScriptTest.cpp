/*
 * Checks play scripts from text to effect: parsing gives a list of steps or an exception naming
 * file and line, and running feeds those steps to a real UI one frame at a time. The fixture
 * builds a small canvas, and its helper brackets each UI frame with the runner's begin and
 * after-render calls until the script finishes. Button clicks, screenshot names and the frame
 * count collect in fixture members, which the tests compare with what the script should have
 * caused.
 */
#include "UiTestUtil.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayScript.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine::ui;

// Returns the message of the parse error, or an empty string when the text parses, so a script
// that is wrongly accepted fails the comparison with its expected message.
std::string ParseError(const std::string& text) {
    try {
        PlayScript::Parse(text, "probe.play");
    } catch (const PlayScriptError& e) {
        return e.what();
    }
    return "";
}

TEST(PlayScriptParse, StepsAndTheirErrors) {
    const auto s = PlayScript::Parse(
        "# a comment\n\nwait 0.5\nframes 3\ntap Buttons/Message\ntap 540 960\npress \"Post Card/Like\" 1\n"
        "drag 1 2 3 4 0.25\nkey escape\nshot home\ndump out.json\nexpect-active A\nexpect Home inactive\n"
        "expect-text Title/Text  Hello, world \nquit\n",
        "probe.play");
    ASSERT_EQ(s.steps.size(), 13u);
    EXPECT_EQ(s.steps[0].line, 3);
    EXPECT_EQ(s.steps[2].path, "Buttons/Message");
    // The two forms of tap are separate table entries: two numbers choose the point form, a single
    // word the path form.
    EXPECT_EQ(s.steps[3].command->usage, "tap X Y");
    EXPECT_EQ(s.steps[4].path, "Post Card/Like");
    EXPECT_EQ(s.steps[5].numbers, (std::vector<float>{1, 2, 3, 4, 0.25f}));
    EXPECT_EQ(s.steps[10].command->name, "expect");
    EXPECT_EQ(s.steps[10].text, "inactive");
    EXPECT_EQ(s.steps[11].text, "Hello, world");

    EXPECT_EQ(ParseError("wait 1\njump 3\n"), "probe.play:2: unknown step \"jump\"");
    EXPECT_EQ(ParseError("wait soon"), "probe.play:1: expected seconds, found \"soon\"");
    EXPECT_EQ(ParseError("drag 1 2 3 4"), "probe.play:1: usage: drag X1 Y1 X2 Y2 SECONDS");
    EXPECT_EQ(ParseError("key enter"), "probe.play:1: unknown key \"enter\" (escape)");
    EXPECT_EQ(ParseError("frames 1.5"), "probe.play:1: frames needs a whole number");
    EXPECT_EQ(ParseError("tap \"open"), "probe.play:1: a quote is not closed");
    EXPECT_EQ(ParseError("tap 1 2 3"), "probe.play:1: usage: tap PATH or tap X Y");
    EXPECT_EQ(ParseError("expect-text"), "probe.play:1: usage: expect-text PATH TEXT");
    EXPECT_EQ(ParseError("type"), "probe.play:1: usage: type TEXT");
}

TEST(PlayScriptParse, TypedTextKeepsItsSpacesAndEscapes) {
    // The doubled backslashes reach the parser as a backslash and a letter, while the single \n
    // ends the script line. Spaces between the command and its text are dropped, those inside the
    // text stay.
    const auto s = PlayScript::Parse("type  Week 3\\b4\\n\ntype a\\c\n", "probe.play");
    ASSERT_EQ(s.steps.size(), 2u);
    ASSERT_NE(s.steps[0].command, nullptr);
    EXPECT_EQ(s.steps[0].command->name, "type");
    EXPECT_EQ(s.steps[0].text, "Week 3\b4\n");
    EXPECT_EQ(s.steps[1].text, "a\\c") << "only \\b and \\n are escapes";
}

class PlayScriptRun : public ::testing::Test {
protected:
    PlayScriptRun() {
        auto& buttons = ui.Box("Buttons", 0, 0, 1080, 300);
        // Three siblings share one name, so scripts must tell them apart by index. They span x
        // 100..300, 400..600 and 700..900, and each click records its own index.
        for (int i = 0; i < 3; ++i) {
            auto& b = ui.Target(buttons, "Item", 100.0f + 300 * i, 100, 200, 100);
            b.AddComponent<Button>().onClick.AddListener([this, i] { clicks.push_back(i); });
        }
        auto& title = ui.Box("Title", 0, 1800, 1080, 100);
        title.AddComponent<Label>().SetText("<color=#ff0000>Home</color>");
        auto& hidden = ui.Box("Hidden", 0, 0, 10, 10);
        hidden.SetActive(false);
    }
    // Runs a script to its end (at most 2000 frames); returns the runner's error.
    std::string Run(const std::string& text) {
        PlayScriptRunner::Hooks hooks;
        // Takes no picture: it keeps the file name only, and the empty optional lets the script go
        // on.
        hooks.shot = [this](const std::filesystem::path& p) -> std::optional<std::string> {
            shots.push_back(p.filename().string());
            return std::nullopt;
        };
        PlayScriptRunner runner(PlayScript::Parse(text, "t.play"), ui.system(), ui.engine().scene(), ui.engine().time(), hooks, "shots");
        // The cap keeps a script that never ends from hanging the test; at 1/90 s a frame it
        // allows about 22 seconds. Reaching it fails the check below. The frame count adds up over
        // several runs in one test.
        for (int i = 0; i < 2000 && !runner.finished(); ++i) {
            runner.BeginFrame();
            ui.Frame();
            runner.AfterRender();
            ++frames;
        }
        EXPECT_TRUE(runner.finished());
        return runner.error();
    }
    engine::LogCapture quiet;
    ui_test::Ui ui;
    std::vector<int> clicks;
    std::vector<std::string> shots;
    int frames = 0;
};

// Every row of the command table parses with its own usage line as the step (its words as
// placeholders) and is listed by the help.
TEST(PlayScriptParse, EveryCommandOfTheTableParsesAndIsListed) {
    const std::string help = PlayScriptRunner::CommandsHelp();
    for (const PlayCommand& c : PlayScriptRunner::Commands()) {
        std::string line(c.usage);
        // The order matters: X1 and its kind go before the bare letters. The leading space in " X"
        // keeps the X inside TEXT from matching. "drag X1 Y1 X2 Y2 SECONDS" thus becomes "drag 1 1
        // 1 1 1", while words such as PATH stay as they are and serve as arguments.
        for (const char* placeholder : {"SECONDS", "X1", "Y1", "X2", "Y2", " X", " Y", " N"}) {
            for (std::size_t at; (at = line.find(placeholder)) != std::string::npos;) {
                line.replace(at, std::string_view(placeholder).size(), placeholder[0] == ' ' ? " 1" : "1");
            }
        }
        if (const auto bar = line.find("active|inactive"); bar != std::string::npos) line.replace(bar, 15, "active");
        const PlayScript s = PlayScript::Parse(line, "table.play");
        ASSERT_EQ(s.steps.size(), 1u) << line;
        // Compares addresses, not names, because rows can share a name: the step must point at
        // this very row of the table.
        EXPECT_EQ(s.steps[0].command, &c) << line;
        EXPECT_NE(help.find(c.usage), std::string::npos) << c.usage;
    }
}

TEST_F(PlayScriptRun, TapsByPathAndPointAndChecksState) {
    // A path without an index means the first match, so the taps click 2, 0 and then 1. The title
    // matches "Home" although its label holds colour tags, and the tap after quit must not run.
    EXPECT_EQ(Run("tap Buttons/Item[2]\ntap Buttons/Item\ntap 450 1770\nexpect-active Buttons/Item[1]\n"
                  "expect-inactive Hidden\nexpect-text Title Home\nshot one\nquit\ntap Buttons/Item\n"),
              "");
    // Item[1] spans x 400..600 and y 100..200 from the bottom: 1920 - 150 = 1770 from the top
    EXPECT_EQ(clicks, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(shots, std::vector<std::string>{"one.png"});
}

TEST_F(PlayScriptRun, AFailingStepStopsTheRunNamingTheLine) {
    EXPECT_EQ(Run("wait 0.1\ntap Buttons/Nope\ntap Buttons/Item\n"),
              "t.play:2: tap Buttons/Nope: no object at this path below Canvas");
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Run("expect-active Hidden\n"), "t.play:1: expect-active Hidden: the object is inactive");
    // The comparison ignores the tags, but the message quotes the label's raw text.
    EXPECT_EQ(Run("expect-text Title Away\n"), "t.play:1: expect-text Title Away: the text is \"<color=#ff0000>Home</color>\"");
    EXPECT_EQ(Run("tap Hidden\n"), "t.play:1: tap Hidden: the object is not active");
}

TEST_F(PlayScriptRun, WaitsCountFixedFrames) {
    ASSERT_EQ(Run("wait 1\n"), "");
    EXPECT_NEAR(frames, 91, 1) << "90 frames of 1/90 s, and the one that ends the script";
    // The counter still holds the frames of the first run.
    frames = 0;
    ASSERT_EQ(Run("frames 10\n"), "");
    EXPECT_EQ(frames, 12);
}

TEST_F(PlayScriptRun, DragsAndHoldsMoveThePointer) {
    auto& view = ui.Target(ui.root(), "View", 0, 400, 1080, 1000);
    auto& content = view.AddChild("Content");
    content.rect().anchorMin = {0, 1};
    content.rect().anchorMax = {1, 1};
    content.rect().pivot = {0.5f, 1};
    content.rect().sizeDelta = {0, 4000};
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.inertia = false;
    ASSERT_EQ(Run("drag 540 1300 540 700 0.5\nwait 0.5\n"), "");
    // the content follows the finger from where the drag began, past the drag threshold
    EXPECT_LE(content.rect().anchoredPosition.y, 600);
    // The drag covers 600 upwards in 0.5 s, which is 45 frames. The content may lag by the
    // threshold and by one frame's share of the way, 600 / 45 or about 13.3. With 4000 of content
    // in a view of 1000, clamping does not interfere.
    EXPECT_GE(content.rect().anchoredPosition.y, 600 - ui.system().events().dragThreshold - 600.0f / 45);
    ASSERT_EQ(Run("press Buttons/Item 0.3\n"), "");
    EXPECT_EQ(clicks, std::vector<int>{0});
}

TEST_F(PlayScriptRun, DumpWritesEmptyDataUntilTheGameInstallsAHook) {
    const auto file = ui_test::TempDir("dump") / "data.json";
    ASSERT_EQ(Run("dump " + file.string() + "\n"), "");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "{}\n");
}

TEST(ScriptPaths, NamesAndIndexes) {
    ui_test::Ui ui;
    auto& list = ui.root().AddChild("List");
    list.AddChild("Row").AddChild("Text");
    auto& second = list.AddChild("Row");
    list.AddChild("Other");
    // The index counts only siblings of the same name and starts at 0; an index past the last
    // match finds nothing.
    EXPECT_EQ(FindByScriptPath(ui.root(), "List/Row[1]"), &second);
    EXPECT_EQ(FindByScriptPath(ui.root(), "List/Row/Text"), list.child(0)->child(0));
    EXPECT_EQ(FindByScriptPath(ui.root(), "List/Row[2]"), nullptr);
    EXPECT_EQ(FindByScriptPath(ui.root(), "List/Nope"), nullptr);
}

}  // namespace
