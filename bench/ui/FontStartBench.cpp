// Start cost of the fonts: the font library made on the shipped resources (faces found, checked
// and probed), then the first screen's text measured at the sizes a screen uses (Latin, Traditional
// Chinese and emoji, regular and bold), as a fresh start of the game does. The fontconfig set-up
// the first iteration pays once per process is left out of the figure by a warm-up.
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontLibrary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::ui::FontLibrary;

struct Sample {
    char32_t first;  // the code point the face is picked by, as the text layout does per run
    const char* utf8;
};

void MeasureFirstScreen(FontLibrary& fonts) {
    const Sample samples[] = {{U'P', "Pim"}, {U'S', "Sugar Level"}, {U'\u4ECA', "今天天氣很好，我們去公園散步吧！"},
                              {U'\U0001F333', "🌳"}, {U'1', "12:45"}};
    for (const int size : {24, 28, 32, 38, 48}) {
        for (const Sample& s : samples) {
            const int face = fonts.FaceFor(s.first, false);
            benchmark::DoNotOptimize(fonts.Measure(face, size, size == 48, s.utf8));
            benchmark::DoNotOptimize(fonts.LineSkip(size));
        }
    }
}

void BM_FontStart(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const engine::Resources resources(VELMORA_RESOURCES);
    const auto language = static_cast<std::int32_t>(state.range(0));
    {
        FontLibrary warm(resources, language);
        MeasureFirstScreen(warm);
    }
    for (auto _ : state) {
        FontLibrary fonts(resources, language);
        MeasureFirstScreen(fonts);
        state.counters["faces"] = static_cast<double>(fonts.faceCount());
    }
}

}  // namespace

// 10: English, 41: Traditional Chinese
BENCHMARK(BM_FontStart)->Arg(10)->Arg(41)->Unit(benchmark::kMillisecond)->MinTime(2.0);
