// Frame time of the UI toolkit: update, layout and software rendering at 540 x 960 of a screen
// with 300 labels and 100 images (a scrolling list of 100 cards, each with an image, a title, a
// text and a time), with and without a text change every frame. The counters split the frame
// into update (components and routines), layout and render, in milliseconds.
#include "common/SoftwareFrame.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using namespace engine::ui;

// The base is constructed first, so the engine and the UI system exist by the time the constructor
// builds the canvas.
struct Screen : bench::SoftwareFrame {
    Screen() : SoftwareFrame("velmora-ui-bench", {240, 242, 246, 255}) {
        Canvas& canvas = ui->CreateCanvas(engine->scene(), "Canvas");
        Build(canvas.gameObject());
    }

    void Build(engine::Object& root) {
        engine::Object& view = root.AddChild("List");
        // Anchors at opposite corners with a zero size delta stretch the list over its whole
        // parent.
        view.rect().anchorMin = {0, 0};
        view.rect().anchorMax = {1, 1};
        view.rect().sizeDelta = {0, 0};
        view.AddComponent<RectMask>();
        engine::Object& content = view.AddChild("Content");
        // Anchors and pivot sit on the top edge, so the content grows downwards when the fitter
        // raises its height.
        content.rect().anchorMin = {0, 1};
        content.rect().anchorMax = {1, 1};
        content.rect().pivot = {0.5f, 1};
        auto& v = content.AddComponent<VerticalLayout>();
        // At the height of 180 set on each card, 100 cards, 99 gaps of 12 and 48 of padding add up
        // to 19,236 units.
        v.spacing = 12;
        v.padding = {24, 24, 24, 24};
        v.childControlWidth = v.childForceExpandWidth = true;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        view.AddComponent<ScrollRect>().content = &content;
        for (int i = 0; i < 100; ++i) {
            engine::Object& card = content.AddChild("Card");
            // The width is left at zero because the vertical layout controls it; only the height
            // counts here.
            card.rect().sizeDelta = {0, 180};
            card.AddComponent<Image>().sprite = {"UI/Gallery/Bubble", {40, 40, 40, 40}, 1};
            card.GetComponent<Image>()->type = Image::Type::Sliced;
            // Places a label from the card's top left corner, so y is negative going down. The
            // title's box, 60 high from -20, ends at -80, just where the text's box begins.
            auto label = [&](const char* name, float x, float y, float w, float size, std::string text) -> Label& {
                engine::Object& o = card.AddChild(name);
                o.rect().anchorMin = o.rect().anchorMax = {0, 1};
                o.rect().pivot = {0, 1};
                o.rect().anchoredPosition = {x, y};
                o.rect().sizeDelta = {w, 60};
                Label& l = o.AddComponent<Label>();
                l.fontSize = size;
                l.color = {0.1f, 0.12f, 0.16f, 1};
                l.SetText(std::move(text));
                return l;
            };
            // RunFrames relies on this order of title, text and time: every third entry, from
            // index 0, is a title.
            labels.push_back(&label("Title", 30, -20, 700, 36, "<b>Card " + std::to_string(i) + "</b> · Lily Chen"));
            labels.push_back(&label("Text", 30, -80, 900, 30, "今天天氣很好，我們去公園散步吧！ A walk in the park 🌳"));
            labels.push_back(&label("Time", 800, -20, 200, 28, std::to_string(i % 12 + 1) + " min"));
        }
        counter = labels.front();
    }

    // The step is a fixed 1/90 second of game time, however long the frame really takes.
    void Frame() { engine->RunFrame(1.0f / 90); }

    // Plain pointers to components that belong to the card objects; they are valid only while
    // those cards exist.
    std::vector<Label*> labels;
    Label* counter = nullptr;
};

// EveryLabel renews the title of each card, which is 100 of the 300 labels.
enum class Change { None, OneLabel, EveryLabel };

void RunFrames(benchmark::State& state, Change change) {
    engine::Log::SetConsole(false);
    Screen screen;
    for (int i = 0; i < 5; ++i) screen.Frame();  // fonts, textures and text warm
    // The warm-up frames have already added to these sums. Left in, they would raise the layout
    // and render averages and, as total starts at zero, push the update figure down.
    screen.layout = screen.render = {};
    std::int64_t n = 0;
    Clock::duration total{};
    for (auto _ : state) {
        // Counting before the text is set makes the first new title "Card 1", which differs from
        // the "Card 0" it was built with, so the text really changes on every frame.
        ++n;
        if (change == Change::OneLabel) screen.counter->SetText("<b>Card " + std::to_string(n) + "</b> · Lily Chen");
        if (change == Change::EveryLabel) {
            for (std::size_t k = 0; k < screen.labels.size(); k += 3)
                screen.labels[k]->SetText("<b>Card " + std::to_string(n + static_cast<std::int64_t>(k)) + "</b>");
        }
        // The clock starts after the SetText calls, so frame_ms holds only what a change costs
        // inside the frame. The library's own time per iteration includes the calls as well.
        const auto t0 = Clock::now();
        screen.Frame();
        total += Clock::now() - t0;
    }
    auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n); };
    state.counters["frame_ms"] = ms(total);
    state.counters["layout_ms"] = ms(screen.layout);
    state.counters["render_ms"] = ms(screen.render);
    // Update is not measured but is what remains, so any work in RunFrame outside layout and
    // render lands here.
    state.counters["update_ms"] = ms(total - screen.layout - screen.render);
    state.counters["labels"] = static_cast<double>(screen.labels.size());
}

void BM_UiFrame_Static(benchmark::State& state) { RunFrames(state, Change::None); }
void BM_UiFrame_OneTextChange(benchmark::State& state) { RunFrames(state, Change::OneLabel); }
void BM_UiFrame_HundredTextChanges(benchmark::State& state) { RunFrames(state, Change::EveryLabel); }

}  // namespace

BENCHMARK(BM_UiFrame_Static)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UiFrame_OneTextChange)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UiFrame_HundredTextChanges)->Unit(benchmark::kMillisecond)->MinTime(2.0);
