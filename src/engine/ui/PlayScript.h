#pragma once
// The play script: steps, one per line, that play a headless run (docs/play-script.md). The
// steps are the rows of one table (PlayScriptRunner::Commands), which the parser, the runner and
// `velmora --help` read. Blank lines and lines starting with '#' are skipped. PATH is a path of object names from the
// canvas root separated by "/"; "Name[2]" is the third child called Name; a path with spaces is
// written in double quotes. X and Y are canvas units from the canvas's top-left corner.
#include "engine/ui/Geometry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
struct Time;
class Platform;
class Scene;
}  // namespace engine

namespace engine::ui {

class UiSystem;
class Canvas;

class PlayScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayCommand;
class PlayScriptRunner;

struct PlayStep {
    const PlayCommand* command = nullptr;  // its row of the command table
    int line = 0;
    std::string source;             // the line as written
    std::string path;               // PATH, NAME, FILE or the key
    std::string text;               // TEXT of expect-text; "active" or "inactive" of the expects
    std::vector<float> numbers;     // SECONDS, N, X Y, X1 Y1 X2 Y2 SECONDS
};

// One form of a step: its name, its usage line and what it does (as `--help` prints them), how
// many words follow the name (kRestOfLine: some words, then the rest of the line as text), how
// the words become a step, and what the runner does with it.
struct PlayCommand {
    static constexpr int kRestOfLine = -1;
    static constexpr int kTextOfLine = -2;  // no words: the whole rest of the line is the text
    std::string_view name;
    std::string_view usage;
    std::string_view does;
    int words = 0;
    void (*parse)(const std::vector<std::string>& words, const std::string& rest, PlayStep& step) = nullptr;
    bool (PlayScriptRunner::*run)(const PlayStep& step) = nullptr;  // true: go on in this frame
};

struct PlayScript {
    std::string name;  // the file, for messages
    std::vector<PlayStep> steps;
    // Throws PlayScriptError naming the file and the line.
    static PlayScript Parse(std::string_view text, std::string name);
    static PlayScript Load(const std::filesystem::path& file);
};

// The object at a script path below the root ("Buttons/Message", "Content/Bubble[3]").
Object* FindByScriptPath(Object& root, std::string_view path);

// Plays a script over the frames of a run. Each frame BeginFrame() runs steps until one has to
// wait (before the UI's input dispatch, so queued taps are dispatched in the same frame), and
// AfterRender() takes the frame's shot.
class PlayScriptRunner {
public:
    // The command table: every form of every step, in the order `--help` lists them.
    static const std::vector<PlayCommand>& Commands();
    // "  wait SECONDS   runs frames until ..." a line per form.
    static std::string CommandsHelp();

    struct Hooks {
        // Writes the frame as PNG; returns an error text or nothing.
        std::function<std::optional<std::string>(const std::filesystem::path&)> shot;
        // Writes the game's data as JSON; until the game installs one, "{}" is written.
        std::function<std::optional<std::string>(const std::filesystem::path&)> dump;
        // Opens the game's screen of that name; returns an error text or nothing. Without one, the
        // step fails.
        std::function<std::optional<std::string>(const std::string&)> open;
    };
    PlayScriptRunner(PlayScript script, UiSystem& ui, Scene& scene, const Time& time, Hooks hooks, std::filesystem::path shotsDir);

    void SetDump(std::function<std::optional<std::string>(const std::filesystem::path&)> dump) { hooks_.dump = std::move(dump); }

    void BeginFrame();
    void AfterRender();

    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    int exitCode() const { return failed() ? 1 : 0; }

private:
    enum class Phase { Ready, Waiting, Holding, Dragging, ReleaseNextFrame, Shot };
    // The steps, one function per kind; each returns true to go on with the next step in this frame.
    bool Wait(const PlayStep& step);
    bool Frames(const PlayStep& step);
    bool TapPath(const PlayStep& step);
    bool TapPoint(const PlayStep& step);
    bool Press(const PlayStep& step);
    bool Drag(const PlayStep& step);
    bool Key(const PlayStep& step);
    bool Shot(const PlayStep& step);
    bool Dump(const PlayStep& step);
    bool ExpectState(const PlayStep& step);
    bool ExpectVisible(const PlayStep& step);
    bool ExpectApart(const PlayStep& step);
    bool ExpectOnScreen(const PlayStep& step);
    bool ExpectText(const PlayStep& step);
    bool Quit(const PlayStep& step);
    bool Hold(const PlayStep& step);
    bool Release(const PlayStep& step);
    bool Type(const PlayStep& step);
    bool Open(const PlayStep& step);
    void PressAt(Vec2 pixel);
    void Fail(const PlayStep& step, const std::string& what);
    Canvas* MainCanvas() const;
    Object* Resolve(const PlayStep& step, bool mustBeActive);
    Vec2 ToPixel(Vec2 canvasTopLeft) const;
    Vec2 CenterPixel(const Object& o) const;

    PlayScript script_;
    UiSystem& ui_;
    Scene& scene_;
    const Time& time_;
    Hooks hooks_;
    std::filesystem::path shotsDir_;
    std::size_t next_ = 0;
    Phase phase_ = Phase::Ready;
    double until_ = 0;
    long framesLeft_ = 0;
    Vec2 from_, to_;
    double dragStart_ = 0, dragLength_ = 0;
    std::filesystem::path pendingShot_;
    const PlayStep* current_ = nullptr;
    bool finished_ = false;
    std::string error_;
};

}  // namespace engine::ui
