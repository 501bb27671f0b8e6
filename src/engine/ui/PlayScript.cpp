/*
 * Turns a text script into steps and plays them on the UI as pointer, key and text input, with
 * checks on the objects in between. Parse matches each line to a row of the command table; the
 * row's parse function fills the step, and its run member acts on it during the run. BeginFrame
 * first completes the phase the last step left, then runs steps until one returns false. Steps
 * that take time leave their deadline, frame count or points in members for later calls. A shot
 * also needs AfterRender in the same frame. A failure fills error_ and ends the run.
 */
#include "engine/ui/PlayScript.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::ui {

namespace {

constexpr double kEpsilon = 1e-6;

// Splits a line into words; "double quoted" words may hold spaces. `rest` gets the text after
// the first `keep` words, unquoted.
std::vector<std::string> Words(std::string_view line, std::size_t keep, std::string* rest) {
    // With rest null the whole line is split. For the line: expect-text Title Hello there, and
    // keep 2, the result is expect-text and Title, and rest becomes "Hello there". When nothing
    // follows the kept words, rest is left untouched.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (rest && out.size() == keep) {
            std::string_view r = line.substr(i);
            while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.remove_suffix(1);
            // Only a pair of quotes around the whole remainder is dropped; quotes inside it stay.
            // The size check keeps a single quote character from counting as both ends.
            if (r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
            *rest = std::string(r);
            return out;
        }
        std::string w;
        if (line[i] == '"') {
            // A quote opens a quoted word only at the start of a word. There is no escape for a
            // quote inside one, and the text after the closing quote begins a new word even
            // without a space.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) throw PlayScriptError("a quote is not closed");
            w = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            w = std::string(line.substr(start, i - start));
        }
        out.push_back(std::move(w));
    }
    return out;
}

float ToNumber(const std::string& w, const char* what) {
    float v = 0;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be used up, so "1.5s" fails because parsing stops at the s. from_chars
    // also accepts inf and nan, which the last test turns away before they reach a deadline or a
    // coordinate.
    if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) throw PlayScriptError(std::string("expected ") + what + ", found \"" + w + "\"");
    return v;
}

float Seconds(const std::string& w) {
    const float v = ToNumber(w, "seconds");
    if (v < 0) throw PlayScriptError("seconds cannot be negative");
    return v;
}

using WordList = std::vector<std::string>;

// In all the parse functions w[0] is the step's name and the arguments start at w[1]. They index
// without checking, because Parse calls them only once the word count fits the row.
void PathOnly(const WordList& w, const std::string&, PlayStep& s) { s.path = w[1]; }
void PathAndSeconds(const WordList& w, const std::string&, PlayStep& s) {
    s.path = w[1];
    s.numbers = {Seconds(w[2])};
}
void NoWords(const WordList&, const std::string&, PlayStep&) {}

void ParseWait(const WordList& w, const std::string&, PlayStep& s) { s.numbers = {Seconds(w[1])}; }
void ParseFrames(const WordList& w, const std::string&, PlayStep& s) {
    const float n = ToNumber(w[1], "a number of frames");
    // "frames 2.5" fails here, since its floor is 2. Zero is allowed.
    if (n < 0 || n != std::floor(n)) throw PlayScriptError("frames needs a whole number");
    s.numbers = {n};
}
void ParsePoint(const WordList& w, const std::string&, PlayStep& s) { s.numbers = {ToNumber(w[1], "X"), ToNumber(w[2], "Y")}; }
void ParseDrag(const WordList& w, const std::string&, PlayStep& s) {
    // The four coordinates take indexes 0 to 3 and the seconds index 4; Drag reads them by these
    // positions.
    for (std::size_t i = 1; i <= 4; ++i) s.numbers.push_back(ToNumber(w[i], "a coordinate"));
    s.numbers.push_back(Seconds(w[5]));
}
void ParseKey(const WordList& w, const std::string&, PlayStep& s) {
    if (w[1] != "escape" && w[1] != "back") throw PlayScriptError("unknown key \"" + w[1] + "\" (escape)");
    // Both spellings are stored as one. Key sends the back key without looking at the path.
    s.path = "escape";
}
void ParseExpectActive(const WordList& w, const std::string&, PlayStep& s) {
    s.path = w[1];
    // The wanted state goes into text, so that expect-active, expect-inactive and the two-word
    // expect can share ExpectState.
    s.text = "active";
}
void ParseExpectInactive(const WordList& w, const std::string&, PlayStep& s) {
    s.path = w[1];
    s.text = "inactive";
}
void ParseExpectState(const WordList& w, const std::string&, PlayStep& s) {
    if (w[2] != "active" && w[2] != "inactive") throw PlayScriptError("expect PATH active|inactive");
    s.path = w[1];
    s.text = w[2];
}
void TwoPaths(const WordList& w, const std::string&, PlayStep& s) {
    // The second path travels in text, as a step has only one path field; ExpectApart takes it
    // from there.
    s.path = w[1];
    s.text = w[2];
}
void ParseExpectText(const WordList& w, const std::string& rest, PlayStep& s) {
    s.path = w[1];
    s.text = rest;
}
// The typed text, with \b for a backspace and \n for the return key.
void ParseType(const WordList&, const std::string& rest, PlayStep& s) {
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // A backslash before any other character, or at the end of the text, is typed as it is.
        // The pre-increment below consumes the letter along with the backslash.
        if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == 'b' || rest[i + 1] == 'n')) {
            s.text += rest[++i] == 'b' ? '\b' : '\n';
        } else {
            s.text += rest[i];
        }
    }
}

}  // namespace

const std::vector<PlayCommand>& PlayScriptRunner::Commands() {
    using R = PlayScriptRunner;
    constexpr int kRest = PlayCommand::kRestOfLine;
    // Built once and never changed, because each parsed step keeps a pointer to its row. Rows that
    // share a name are tried in this order and told apart by their word count, so two forms of one
    // name need different counts.
    static const std::vector<PlayCommand> commands = {
        {"wait", "wait SECONDS", "runs frames until that much (frame) time has passed", 1, ParseWait, &R::Wait},
        {"frames", "frames N", "runs N frames", 1, ParseFrames, &R::Frames},
        {"tap", "tap PATH", "presses the centre of the active object at PATH, releases it in the next frame", 1, PathOnly, &R::TapPath},
        {"tap", "tap X Y", "the same at a canvas point", 2, ParsePoint, &R::TapPoint},
        {"press", "press PATH SECONDS", "presses the object's centre, holds, releases", 2, PathAndSeconds, &R::Press},
        {"drag", "drag X1 Y1 X2 Y2 SECONDS", "presses at the first point, moves straight to the second, releases", 5, ParseDrag, &R::Drag},
        {"key", "key escape", "the back key, for one frame", 1, ParseKey, &R::Key},
        {"shot", "shot NAME", "writes this frame as DIR/NAME.png", 1, PathOnly, &R::Shot},
        {"dump", "dump FILE", "writes the game's data as JSON", 1, PathOnly, &R::Dump},
        {"open", "open NAME", "opens the game's screen NAME (a screen tag) as its own buttons would", 1, PathOnly, &R::Open},
        {"expect-active", "expect-active PATH", "fails unless the object is active in the hierarchy", 1, ParseExpectActive, &R::ExpectState},
        {"expect-inactive", "expect-inactive PATH", "fails unless the object exists and is inactive", 1, ParseExpectInactive, &R::ExpectState},
        {"expect", "expect PATH active|inactive", "the same", 2, ParseExpectState, &R::ExpectState},
        {"expect-visible", "expect-visible PATH", "fails unless the active object lies wholly inside every mask above it (a scrolled list's viewport)", 1, PathOnly, &R::ExpectVisible},
        {"expect-no-text", "expect-no-text PATH TEXT", "fails if the object's label shows TEXT anywhere in it", kRest, ParseExpectText, &R::ExpectText},
        {"expect-apart", "expect-apart PATH PATH", "fails unless the two active objects' rectangles do not overlap", 2, TwoPaths, &R::ExpectApart},
        {"expect-on-screen", "expect-on-screen PATH", "fails unless the active object lies wholly on the canvas", 1, PathOnly, &R::ExpectOnScreen},
        {"expect-text", "expect-text PATH TEXT", "fails unless the object's label shows TEXT (the rest of the line)", kRest, ParseExpectText, &R::ExpectText},
        {"hold", "hold PATH SECONDS", "presses, and goes on after SECONDS with the pointer still down", 2, PathAndSeconds, &R::Hold},
        {"release", "release", "lifts the pointer of a hold", 0, NoWords, &R::Release},
        {"type", "type TEXT", "types TEXT into the focused text field (\\b a backspace, \\n the return key)", PlayCommand::kTextOfLine, ParseType, &R::Type},
        {"quit", "quit", "ends the run", 0, NoWords, &R::Quit},
    };
    return commands;
}

std::string PlayScriptRunner::CommandsHelp() {
    std::size_t width = 0;
    // The first pass finds the longest usage. Each usage is then padded to that width plus two, so
    // the descriptions line up and the subtraction below cannot go under zero.
    for (const PlayCommand& c : Commands()) width = std::max(width, c.usage.size());
    std::string out;
    for (const PlayCommand& c : Commands()) {
        out += "  ";
        out += c.usage;
        out.append(width + 2 - c.usage.size(), ' ');
        out += c.does;
        out += '\n';
    }
    return out;
}

PlayScript PlayScript::Parse(std::string_view text, std::string name) {
    PlayScript script;
    script.name = std::move(name);
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        // Indented comments are skipped too, as the test looks at the first character that is not
        // a space or tab.
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            PlayStep s;
            s.line = number;
            s.source = line.substr(first);
            // The whole line is split even for steps that take free text. A word of that text that
            // begins with a quote must therefore have a closing one, or the line is refused here.
            const auto head = Words(line, 0, nullptr);
            const std::string& cmd = head[0];
            // The form whose number of words fits; a step that fits none gets all its usages.
            std::string usages;
            for (const PlayCommand& c : PlayScriptRunner::Commands()) {
                if (c.name != cmd) continue;
                std::string rest;
                WordList words;
                if (c.words == PlayCommand::kRestOfLine) {
                    words = Words(line, 2, &rest);
                    // The step's name and PATH are required, but TEXT may be empty.
                    if (words.size() < 2) words.clear();
                } else if (c.words == PlayCommand::kTextOfLine) {
                    words = Words(line, 1, &rest);
                    // Words always returns at least the step's name here, so missing text shows
                    // only in the empty rest.
                    if (rest.empty()) words.clear();
                } else if (head.size() == static_cast<std::size_t>(c.words) + 1) {
                    words = head;
                }
                if (!words.empty()) {
                    s.command = &c;
                    // The first form that fits is final, even if its parser throws. An unquoted
                    // "tap My Button" counts as the X Y form and reports that it expected X.
                    c.parse(words, rest, s);
                    break;
                }
                // Collects every form passed over, so a bare "tap" reports "usage: tap PATH or tap
                // X Y". If no row has the name, this stays empty and the step is reported as
                // unknown.
                usages += (usages.empty() ? "" : " or ") + std::string(c.usage);
            }
            if (!s.command) {
                if (usages.empty()) throw PlayScriptError("unknown step \"" + cmd + "\"");
                throw PlayScriptError("usage: " + usages);
            }
            script.steps.push_back(std::move(s));
        } catch (const PlayScriptError& e) {
            // The helpers throw without knowing where they are; file and line are added here once
            // for all of them. The first bad line ends the parse, so no partial script is
            // returned.
            throw PlayScriptError(script.name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return script;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on every platform; Parse drops the carriage return
    // of a Windows line ending itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PlayScriptError("Cannot read the play script " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

Object* FindByScriptPath(Object& root, std::string_view path) {
    // Walks one name at a time and stops with null at the first name that has no match. An empty
    // path gives the root itself.
    Object* at = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are passed over, so a leading, trailing or doubled slash changes nothing.
        if (part.empty()) continue;
        std::size_t index = 0;
        // For "Bubble[3]" the digits between the brackets give index 3 and the name becomes
        // Bubble. If the brackets do not hold a plain whole number, they stay part of the name.
        if (part.back() == ']') {
            const auto open = part.rfind('[');
            if (open != std::string_view::npos) {
                std::size_t n = 0;
                auto [p, ec] = std::from_chars(part.data() + open + 1, part.data() + part.size() - 1, n);
                if (ec == std::errc() && p == part.data() + part.size() - 1) {
                    index = n;
                    part = part.substr(0, open);
                }
            }
        }
        Object* next = nullptr;
        // In a recycled list the n-th row is the n-th item's, whatever the order of the objects.
        if (const auto* list = at->GetComponent<RecycledList>(); list && list->HasKind(part)) {
            // The list's answer is final: a missing row does not fall back to a search among the
            // children.
            next = list->RowByName(part, index);
            if (!next) return nullptr;
            at = next;
            continue;
        }
        for (std::size_t i = 0; i < at->childCount(); ++i) {
            Object* c = at->child(i);
            // Destroyed children are neither matched nor counted, so they do not shift the index
            // of those after them. Each match lowers the index until it reaches zero.
            if (c->destroyed() || c->name() != part) continue;
            if (index == 0) {
                next = c;
                break;
            }
            --index;
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

PlayScriptRunner::PlayScriptRunner(PlayScript script, UiSystem& ui, Scene& scene, const Time& time, Hooks hooks,
                                   std::filesystem::path shotsDir)
    : script_(std::move(script)), ui_(ui), scene_(scene), time_(time), hooks_(std::move(hooks)), shotsDir_(std::move(shotsDir)) {}

Canvas* PlayScriptRunner::MainCanvas() const {
    // Asked afresh on each call, so no canvas pointer is kept from one frame to the next.
    auto canvases = ui_.Canvases(scene_);
    return canvases.empty() ? nullptr : canvases.front();
}

void PlayScriptRunner::Fail(const PlayStep& step, const std::string& what) {
    // A message in error_ is what makes failed() true and the exit code 1. Setting finished_ stops
    // the loop in BeginFrame, so no later step runs.
    error_ = script_.name + ":" + std::to_string(step.line) + ": " + step.source + ": " + what;
    Log::Error(error_);
    finished_ = true;
}

// Null means that Fail has already been called, so callers just return false. The path is looked
// up when the step runs, not when the script is parsed, so it may name objects created during the
// run.
Object* PlayScriptRunner::Resolve(const PlayStep& step, bool mustBeActive) {
    Canvas* canvas = MainCanvas();
    if (!canvas) {
        Fail(step, "there is no canvas");
        return nullptr;
    }
    Object* o = FindByScriptPath(canvas->gameObject(), step.path);
    if (!o) {
        Fail(step, "no object at this path below " + canvas->gameObject().name());
        return nullptr;
    }
    if (mustBeActive && !o->activeInHierarchy()) {
        Fail(step, "the object is not active");
        return nullptr;
    }
    return o;
}

Vec2 PlayScriptRunner::ToPixel(Vec2 p) const {
    Canvas* canvas = MainCanvas();
    if (!canvas) return p;
    // Script points count down from the top, canvas points up from the bottom. On a canvas 1000
    // units high, a script Y of 100 becomes 900.
    return canvas->CanvasToScreen({p.x, canvas->size().y - p.y});
}

Vec2 PlayScriptRunner::CenterPixel(const Object& o) const {
    // Uses the canvas the object belongs to, which need not be the main canvas that its path
    // started from.
    Canvas* canvas = Canvas::Of(o);
    const Vec2 c = WorldRect(o).center();
    return canvas ? canvas->CanvasToScreen(c) : c;
}

void PlayScriptRunner::PressAt(Vec2 pixel) {
    EventSystem& ev = ui_.events();
    // The move comes first, so the pointer is already at the pixel when it goes down. The pixel is
    // kept in to_, where the later release finds it.
    ev.PointerMove(0, pixel);
    ev.PointerDown(0, pixel);
    to_ = pixel;
}

bool PlayScriptRunner::Wait(const PlayStep& s) {
    until_ = time_.realtime + s.numbers[0];
    phase_ = Phase::Waiting;
    // A negative count tells the Waiting phase to go by the clock. The member starts at 0, which
    // would be taken for a frame count that has run out.
    framesLeft_ = -1;
    return false;
}

bool PlayScriptRunner::Frames(const PlayStep& s) {
    framesLeft_ = static_cast<long>(s.numbers[0]);
    phase_ = Phase::Waiting;
    return false;
}

bool PlayScriptRunner::TapPath(const PlayStep& s) {
    Object* o = Resolve(s, true);
    if (!o) return false;
    PressAt(CenterPixel(*o));
    // Press and release fall in different frames; BeginFrame lifts the pointer at the start of the
    // next one.
    phase_ = Phase::ReleaseNextFrame;
    return false;
}

bool PlayScriptRunner::TapPoint(const PlayStep& s) {
    PressAt(ToPixel({s.numbers[0], s.numbers[1]}));
    phase_ = Phase::ReleaseNextFrame;
    return false;
}

bool PlayScriptRunner::Press(const PlayStep& s) {
    Object* o = Resolve(s, true);
    if (!o) return false;
    PressAt(CenterPixel(*o));
    until_ = time_.realtime + s.numbers[0];
    phase_ = Phase::Holding;
    return false;
}

bool PlayScriptRunner::Drag(const PlayStep& s) {
    from_ = ToPixel({s.numbers[0], s.numbers[1]});
    to_ = ToPixel({s.numbers[2], s.numbers[3]});
    // Only the press happens now. BeginFrame works out each later position from this start time,
    // so the path does not depend on the frame rate.
    dragStart_ = time_.realtime;
    dragLength_ = s.numbers[4];
    ui_.events().PointerMove(0, from_);
    ui_.events().PointerDown(0, from_);
    phase_ = Phase::Dragging;
    return false;
}

bool PlayScriptRunner::Key(const PlayStep&) {
    ui_.events().BackKey();
    return true;
}

bool PlayScriptRunner::Shot(const PlayStep& s) {
    std::filesystem::path name = s.path;
    // Appends and does not replace: "menu" becomes menu.png and "menu.v2" becomes menu.v2.png.
    if (name.extension() != ".png") name += ".png";
    pendingShot_ = shotsDir_.empty() ? name : shotsDir_ / name;
    // Returning false in this phase ends the frame's steps, so the picture shows the state before
    // the next step acts.
    phase_ = Phase::Shot;
    return false;
}

bool PlayScriptRunner::Dump(const PlayStep& s) {
    std::optional<std::string> err;
    if (hooks_.dump) {
        err = hooks_.dump(s.path);
    } else {
        std::ofstream out(s.path, std::ios::binary);
        out << "{}\n";
        // Also covers a file that did not open, since writing to such a stream leaves it in a
        // failed state.
        if (!out) err = "cannot write " + s.path;
    }
    if (err) Fail(s, *err);
    return !err;
}

bool PlayScriptRunner::ExpectState(const PlayStep& s) {
    // Inactive objects are accepted here so that they can be checked, but a missing object fails
    // even when inactive is expected.
    Object* o = Resolve(s, false);
    if (!o) return false;
    if (s.text == "active" && !o->activeInHierarchy()) {
        Fail(s, o->activeSelf() ? "the object is inactive (a parent is inactive)" : "the object is inactive");
        return false;
    }
    if (s.text == "inactive" && o->activeInHierarchy()) {
        Fail(s, "the object is active");
        return false;
    }
    return true;
}

bool PlayScriptRunner::ExpectVisible(const PlayStep& s) {
    Object* o = Resolve(s, true);
    if (!o) return false;
    const Rect rect = WorldRect(*o);
    constexpr float kSlack = 0.5f;  // canvas units of rounding
    // Starts at the parent, so a mask on the object itself does not count. Every masked ancestor
    // is tested, since nested masks each clip. With a mask starting at y 0, an object starting at
    // -0.4 passes and one at -0.6 fails.
    for (const Object* up = o->parent(); up; up = up->parent()) {
        if (!up->GetComponent<RectMask>()) continue;
        const Rect mask = WorldRect(*up);
        if (rect.x < mask.x - kSlack || rect.y < mask.y - kSlack || rect.xMax() > mask.xMax() + kSlack ||
            rect.yMax() > mask.yMax() + kSlack) {
            Fail(s, "the object (y " + std::to_string(static_cast<int>(rect.y)) + " to " +
                        std::to_string(static_cast<int>(rect.yMax())) + ") is not wholly inside the mask of " + up->name() +
                        " (y " + std::to_string(static_cast<int>(mask.y)) + " to " + std::to_string(static_cast<int>(mask.yMax())) + ")");
            return false;
        }
    }
    return true;
}

namespace {
std::string Span(const Rect& r) {
    // The casts cut off the fraction, so a reported edge can look equal to the limit it crossed:
    // 100.7 prints as 100.
    return "x " + std::to_string(int(r.x)) + " to " + std::to_string(int(r.xMax())) + ", y " + std::to_string(int(r.y)) + " to " +
           std::to_string(int(r.yMax()));
}
}  // namespace

bool PlayScriptRunner::ExpectApart(const PlayStep& s) {
    Object* a = Resolve(s, true);
    if (!a) return false;
    // Resolve reads only path, so the second object needs a copy of the step. The copy keeps line
    // and source, and a failure still names the right line.
    PlayStep other = s;
    other.path = s.text;
    Object* b = Resolve(other, true);
    if (!b) return false;
    const Rect ra = WorldRect(*a), rb = WorldRect(*b);
    constexpr float kSlack = 0.5f;
    const Rect both = ra.Intersect(rb);
    // An overlap must exceed the slack in both directions to count. Objects that share an edge, or
    // rows stacked in one column, pass.
    if (both.width > kSlack && both.height > kSlack) {
        Fail(s, s.path + " (" + Span(ra) + ") overlaps " + s.text + " (" + Span(rb) + ")");
        return false;
    }
    return true;
}

bool PlayScriptRunner::ExpectOnScreen(const PlayStep& s) {
    Object* o = Resolve(s, true);
    if (!o) return false;
    const Canvas* canvas = Canvas::Of(*o);
    const Rect rect = WorldRect(*o);
    // Without a canvas the size is zero, so anything reaching more than the slack beyond the
    // origin fails.
    const Vec2 size = canvas ? canvas->size() : Vec2{0, 0};
    constexpr float kSlack = 0.5f;
    if (rect.x < -kSlack || rect.y < -kSlack || rect.xMax() > size.x + kSlack || rect.yMax() > size.y + kSlack) {
        Fail(s, "the object (" + Span(rect) + ") is not wholly on the canvas (" + std::to_string(int(size.x)) + " x " +
                    std::to_string(int(size.y)) + ")");
        return false;
    }
    return true;
}

bool PlayScriptRunner::ExpectText(const PlayStep& s) {
    Object* o = Resolve(s, false);
    if (!o) return false;
    Label* label = o->GetComponent<Label>();
    // The object's own label wins; only without one is a label looked for below it, so a path may
    // name a button and not its caption.
    if (!label) label = o->GetComponentInChildren<Label>(true);
    if (!label) {
        Fail(s, "the object has no label");
        return false;
    }
    const bool whole = s.command->name == "expect-text";
    // The full comparison accepts TEXT written with or without the label's markup. The search for
    // a part looks only at the stripped text, where markup cannot split a word.
    const bool holds = whole ? label->text() == s.text || StripMarkup(label->text()) == s.text
                             : StripMarkup(label->text()).find(s.text) != std::string::npos;
    // The right side is the wanted result: true for expect-text, false for expect-no-text. If the
    // label reads "No Error" and expect-no-text looks for "Error", holds is true, differs from
    // false, and the step fails.
    if (holds != (s.command->name != "expect-no-text")) {
        Fail(s, "the text is \"" + label->text() + "\"");
        return false;
    }
    return true;
}

bool PlayScriptRunner::Quit(const PlayStep&) {
    // Ends the run without an error, so the exit code stays 0.
    finished_ = true;
    return false;
}

bool PlayScriptRunner::Hold(const PlayStep& s) {
    // as a press, but the pointer stays down for the steps that follow (a shot of a hold)
    Object* o = Resolve(s, true);
    if (!o) return false;
    PressAt(CenterPixel(*o));
    until_ = time_.realtime + s.numbers[0];
    framesLeft_ = -1;
    // Waiting, not Holding: when the time is up, Holding would lift the pointer, while Waiting
    // just goes on. A later release step has to lift it.
    phase_ = Phase::Waiting;
    return false;
}

bool PlayScriptRunner::Release(const PlayStep&) {
    // Lifts at the pixel in to_, which is that of the latest press, or the end point if a drag
    // came later.
    ui_.events().PointerUp(0, to_);
    return true;
}

bool PlayScriptRunner::Open(const PlayStep& s) {
    // A run without this hook gets an error text, so the step fails and is not passed over
    // silently.
    const std::optional<std::string> err = hooks_.open ? hooks_.open(s.path) : std::optional<std::string>("this run opens no screens");
    if (err) Fail(s, *err);
    return !err;
}

bool PlayScriptRunner::Type(const PlayStep& s) {
    ui_.events().TypeText(s.text);
    return true;
}

void PlayScriptRunner::BeginFrame() {
    if (finished_) return;
    EventSystem& ev = ui_.events();
    switch (phase_) {
        case Phase::Waiting:
            if (framesLeft_ >= 0) {
                // After "frames 2" the next two calls return here and the third goes on. The count
                // is then -1, the value that means no count is running.
                if (framesLeft_-- > 0) return;
            } else if (time_.realtime + kEpsilon < until_) {
                return;
            }
            break;
        case Phase::ReleaseNextFrame: ev.PointerUp(0, to_); break;
        case Phase::Holding:
            if (time_.realtime + kEpsilon < until_) return;
            ev.PointerUp(0, to_);
            break;
        case Phase::Dragging: {
            // A drag of zero seconds counts as complete at once, which also avoids dividing by
            // zero. It still ends one frame after its press.
            const double t = dragLength_ > 0 ? (time_.realtime - dragStart_) / dragLength_ : 1.0;
            // A late frame can overshoot, so the share is capped at 1. A drag from x 0 to 100 over
            // 2 seconds stands at 25 after half a second.
            const float k = static_cast<float>(std::min(1.0, t));
            const Vec2 p = from_ + (to_ - from_) * k;
            ev.PointerMove(0, p);
            if (t + kEpsilon < 1.0) return;
            // Reached after the move of the same frame, so the pointer has arrived before it is
            // lifted.
            ev.PointerUp(0, to_);
            break;
        }
        case Phase::Shot:
        case Phase::Ready: break;
    }
    // Must come before the loop: the last step is complete, and the loop goes on only while no new
    // step has set another phase.
    phase_ = Phase::Ready;
    while (!finished_ && phase_ == Phase::Ready) {
        // The end is noticed only once the last step's phase is over, so a final shot is still
        // taken and a final tap still released.
        if (next_ >= script_.steps.size()) {
            finished_ = true;
            return;
        }
        // Points into script_.steps, which the runner does not change. AfterRender needs it to
        // blame the right step when a shot fails.
        current_ = &script_.steps[next_++];
        if (!(this->*current_->command->run)(*current_)) break;
    }
}

void PlayScriptRunner::AfterRender() {
    if (phase_ != Phase::Shot || pendingShot_.empty()) return;
    std::optional<std::string> err;
    if (!pendingShot_.parent_path().empty()) {
        std::error_code ec;
        // The error_code overload reports a failure without throwing, so it cannot break out of
        // the frame.
        std::filesystem::create_directories(pendingShot_.parent_path(), ec);
    }
    if (hooks_.shot) {
        err = hooks_.shot(pendingShot_);
    } else {
        err = "this run cannot take shots";
    }
    if (err && current_) Fail(*current_, *err);
    if (!err) Log::Info("shot " + pendingShot_.string());
    // Clearing the path keeps one step to one picture. The phase stays at Shot until the next
    // BeginFrame, so the path is what tells a second call that nothing is due.
    pendingShot_.clear();
}

}  // namespace engine::ui
