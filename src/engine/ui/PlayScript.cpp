#include "engine/ui/PlayScript.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiSystem.h"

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
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (rest && out.size() == keep) {
            std::string_view r = line.substr(i);
            while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.remove_suffix(1);
            if (r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
            *rest = std::string(r);
            return out;
        }
        std::string w;
        if (line[i] == '"') {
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
    if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) throw PlayScriptError(std::string("expected ") + what + ", found \"" + w + "\"");
    return v;
}

}  // namespace

PlayScript PlayScript::Parse(std::string_view text, std::string name) {
    PlayScript script;
    script.name = std::move(name);
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            PlayStep s;
            s.line = number;
            s.source = line.substr(first);
            std::string rest;
            const auto head = Words(line, 0, nullptr);
            const std::string& cmd = head[0];
            auto need = [&](std::size_t n, const char* usage) {
                if (head.size() != n + 1) throw PlayScriptError(std::string("usage: ") + usage);
            };
            auto seconds = [&](const std::string& w) {
                const float v = ToNumber(w, "seconds");
                if (v < 0) throw PlayScriptError("seconds cannot be negative");
                return v;
            };
            using K = PlayStep::Kind;
            if (cmd == "wait") {
                need(1, "wait SECONDS");
                s.kind = K::Wait;
                s.numbers = {seconds(head[1])};
            } else if (cmd == "frames") {
                need(1, "frames N");
                s.kind = K::Frames;
                const float n = ToNumber(head[1], "a number of frames");
                if (n < 0 || n != std::floor(n)) throw PlayScriptError("frames needs a whole number");
                s.numbers = {n};
            } else if (cmd == "tap") {
                if (head.size() == 3) {
                    s.kind = K::TapPoint;
                    s.numbers = {ToNumber(head[1], "X"), ToNumber(head[2], "Y")};
                } else {
                    need(1, "tap PATH or tap X Y");
                    s.kind = K::TapPath;
                    s.path = head[1];
                }
            } else if (cmd == "press") {
                need(2, "press PATH SECONDS");
                s.kind = K::Press;
                s.path = head[1];
                s.numbers = {seconds(head[2])};
            } else if (cmd == "drag") {
                need(5, "drag X1 Y1 X2 Y2 SECONDS");
                s.kind = K::Drag;
                for (int i = 1; i <= 4; ++i) s.numbers.push_back(ToNumber(head[static_cast<std::size_t>(i)], "a coordinate"));
                s.numbers.push_back(seconds(head[5]));
            } else if (cmd == "key") {
                need(1, "key escape");
                if (head[1] != "escape" && head[1] != "back") throw PlayScriptError("unknown key \"" + head[1] + "\" (escape)");
                s.kind = K::Key;
                s.path = "escape";
            } else if (cmd == "shot") {
                need(1, "shot NAME");
                s.kind = K::Shot;
                s.path = head[1];
            } else if (cmd == "open") {
                need(1, "open NAME");
                s.kind = K::Open;
                s.path = head[1];
            } else if (cmd == "dump") {
                need(1, "dump FILE");
                s.kind = K::Dump;
                s.path = head[1];
            } else if (cmd == "expect-active" || cmd == "expect-inactive") {
                need(1, "expect-active PATH");
                s.kind = cmd == "expect-active" ? K::ExpectActive : K::ExpectInactive;
                s.path = head[1];
            } else if (cmd == "expect") {
                need(2, "expect PATH active|inactive");
                if (head[2] != "active" && head[2] != "inactive") throw PlayScriptError("expect PATH active|inactive");
                s.kind = head[2] == "active" ? K::ExpectActive : K::ExpectInactive;
                s.path = head[1];
            } else if (cmd == "expect-text") {
                const auto words = Words(line, 2, &rest);
                if (words.size() < 2) throw PlayScriptError("usage: expect-text PATH TEXT");
                s.kind = K::ExpectText;
                s.path = words[1];
                s.text = rest;
            } else if (cmd == "hold") {
                need(2, "hold PATH SECONDS");
                s.kind = K::Hold;
                s.path = head[1];
                s.numbers = {seconds(head[2])};
            } else if (cmd == "release") {
                need(0, "release");
                s.kind = K::Release;
            } else if (cmd == "quit") {
                need(0, "quit");
                s.kind = K::Quit;
            } else {
                throw PlayScriptError("unknown step \"" + cmd + "\"");
            }
            script.steps.push_back(std::move(s));
        } catch (const PlayScriptError& e) {
            throw PlayScriptError(script.name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return script;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PlayScriptError("Cannot read the play script " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

Object* FindByScriptPath(Object& root, std::string_view path) {
    Object* at = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        std::size_t index = 0;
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
        for (std::size_t i = 0; i < at->childCount(); ++i) {
            Object* c = at->child(i);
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
    auto canvases = ui_.Canvases(scene_);
    return canvases.empty() ? nullptr : canvases.front();
}

void PlayScriptRunner::Fail(const PlayStep& step, const std::string& what) {
    error_ = script_.name + ":" + std::to_string(step.line) + ": " + step.source + ": " + what;
    Log::Error(error_);
    finished_ = true;
}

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
    return canvas->CanvasToScreen({p.x, canvas->size().y - p.y});
}

Vec2 PlayScriptRunner::CenterPixel(const Object& o) const {
    Canvas* canvas = Canvas::Of(o);
    const Vec2 c = WorldRect(o).center();
    return canvas ? canvas->CanvasToScreen(c) : c;
}

bool PlayScriptRunner::RunStep(const PlayStep& s) {
    using K = PlayStep::Kind;
    EventSystem& ev = ui_.events();
    switch (s.kind) {
        case K::Wait:
            until_ = time_.realtime + s.numbers[0];
            phase_ = Phase::Waiting;
            framesLeft_ = -1;
            return false;
        case K::Frames:
            framesLeft_ = static_cast<long>(s.numbers[0]);
            phase_ = Phase::Waiting;
            return false;
        case K::TapPath:
        case K::TapPoint: {
            Vec2 px;
            if (s.kind == K::TapPath) {
                Object* o = Resolve(s, true);
                if (!o) return false;
                px = CenterPixel(*o);
            } else {
                px = ToPixel({s.numbers[0], s.numbers[1]});
            }
            ev.PointerMove(0, px);
            ev.PointerDown(0, px);
            to_ = px;
            phase_ = Phase::ReleaseNextFrame;
            return false;
        }
        case K::Press: {
            Object* o = Resolve(s, true);
            if (!o) return false;
            to_ = CenterPixel(*o);
            ev.PointerMove(0, to_);
            ev.PointerDown(0, to_);
            until_ = time_.realtime + s.numbers[0];
            phase_ = Phase::Holding;
            return false;
        }
        case K::Drag:
            from_ = ToPixel({s.numbers[0], s.numbers[1]});
            to_ = ToPixel({s.numbers[2], s.numbers[3]});
            dragStart_ = time_.realtime;
            dragLength_ = s.numbers[4];
            ev.PointerMove(0, from_);
            ev.PointerDown(0, from_);
            phase_ = Phase::Dragging;
            return false;
        case K::Key:
            ev.BackKey();
            return true;
        case K::Shot: {
            std::filesystem::path name = s.path;
            if (name.extension() != ".png") name += ".png";
            pendingShot_ = shotsDir_.empty() ? name : shotsDir_ / name;
            phase_ = Phase::Shot;
            return false;
        }
        case K::Open: {
            std::optional<std::string> err = hooks_.open ? hooks_.open(s.path) : std::optional<std::string>("this run opens no screens");
            if (err) Fail(s, *err);
            return !err;
        }
        case K::Dump: {
            std::optional<std::string> err;
            if (hooks_.dump) {
                err = hooks_.dump(s.path);
            } else {
                std::ofstream out(s.path, std::ios::binary);
                out << "{}\n";
                if (!out) err = "cannot write " + s.path;
            }
            if (err) Fail(s, *err);
            return !err;
        }
        case K::ExpectActive: {
            Object* o = Resolve(s, false);
            if (!o) return false;
            if (!o->activeInHierarchy()) {
                Fail(s, o->activeSelf() ? "the object is inactive (a parent is inactive)" : "the object is inactive");
                return false;
            }
            return true;
        }
        case K::ExpectInactive: {
            Object* o = Resolve(s, false);
            if (!o) return false;
            if (o->activeInHierarchy()) {
                Fail(s, "the object is active");
                return false;
            }
            return true;
        }
        case K::ExpectText: {
            Object* o = Resolve(s, false);
            if (!o) return false;
            Label* label = o->GetComponent<Label>();
            if (!label) label = o->GetComponentInChildren<Label>(true);
            if (!label) {
                Fail(s, "the object has no label");
                return false;
            }
            if (label->text() != s.text && StripMarkup(label->text()) != s.text) {
                Fail(s, "the text is \"" + label->text() + "\"");
                return false;
            }
            return true;
        }
        case K::Quit: finished_ = true; return false;
        case K::Hold: {
            // as a press, but the pointer stays down for the steps that follow (a shot of a hold)
            Object* o = Resolve(s, true);
            if (!o) return false;
            to_ = CenterPixel(*o);
            ev.PointerMove(0, to_);
            ev.PointerDown(0, to_);
            until_ = time_.realtime + s.numbers[0];
            framesLeft_ = -1;
            phase_ = Phase::Waiting;
            return false;
        }
        case K::Release:
            ev.PointerUp(0, to_);
            return true;
    }
    return true;
}

void PlayScriptRunner::BeginFrame() {
    if (finished_) return;
    EventSystem& ev = ui_.events();
    switch (phase_) {
        case Phase::Waiting:
            if (framesLeft_ >= 0) {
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
            const double t = dragLength_ > 0 ? (time_.realtime - dragStart_) / dragLength_ : 1.0;
            const float k = static_cast<float>(std::min(1.0, t));
            const Vec2 p = from_ + (to_ - from_) * k;
            ev.PointerMove(0, p);
            if (t + kEpsilon < 1.0) return;
            ev.PointerUp(0, to_);
            break;
        }
        case Phase::Shot:
        case Phase::Ready: break;
    }
    phase_ = Phase::Ready;
    while (!finished_ && phase_ == Phase::Ready) {
        if (next_ >= script_.steps.size()) {
            finished_ = true;
            return;
        }
        current_ = &script_.steps[next_++];
        if (!RunStep(*current_)) break;
    }
}

void PlayScriptRunner::AfterRender() {
    if (phase_ != Phase::Shot || pendingShot_.empty()) return;
    std::optional<std::string> err;
    if (!pendingShot_.parent_path().empty()) {
        std::error_code ec;
        std::filesystem::create_directories(pendingShot_.parent_path(), ec);
    }
    if (hooks_.shot) {
        err = hooks_.shot(pendingShot_);
    } else {
        err = "this run cannot take shots";
    }
    if (err && current_) Fail(*current_, *err);
    if (!err) Log::Info("shot " + pendingShot_.string());
    pendingShot_.clear();
}

}  // namespace engine::ui
