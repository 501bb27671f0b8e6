#pragma once
// The play script: steps, one per line, that play a headless run (docs/play-script.md).
//   wait SECONDS | frames N | tap PATH | tap X Y | press PATH SECONDS | drag X1 Y1 X2 Y2 SECONDS
//   key escape | shot NAME | dump FILE | expect-active PATH | expect-inactive PATH
//   expect-text PATH TEXT | expect PATH active|inactive | quit
//   hold PATH SECONDS (press, then go on after SECONDS with the pointer still down) | release
//   open NAME (asks the game to open its screen NAME, as its own buttons would)
// Blank lines and lines starting with '#' are skipped. PATH is a path of object names from the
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

struct PlayStep {
    enum class Kind { Wait, Frames, TapPath, TapPoint, Press, Drag, Key, Shot, Dump, ExpectActive, ExpectInactive, ExpectText, Quit, Hold, Release, Open };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;             // the line as written
    std::string path;               // PATH, NAME, FILE or the key
    std::string text;               // TEXT of expect-text
    std::vector<float> numbers;     // SECONDS, N, X Y, X1 Y1 X2 Y2 SECONDS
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
    bool RunStep(const PlayStep& step);  // true: go on with the next step in this frame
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
