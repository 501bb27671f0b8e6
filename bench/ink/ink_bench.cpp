// ink-bench STORY.json [STEPS] [SEED]
// The story runtime's figures, one "key value" line each, in the keys bench/ink/run puts side
// by side with inkjs: continue throughput while playing the story as ink-play's `play SEED
// STEPS` does (continue while it can, then choice x mod n with x advanced by 48271 mod
// 2^31-1; the best of three runs), story load time, state to and from JSON, and the peak
// resident memory.
#include "ink/Story.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct PlayResult {
    long lines = 0;
    long tags = 0;
};

PlayResult playSteps(ink::Story& story, long seed, long steps) {
    PlayResult r;
    long x = seed;
    for (long step = 0; step < steps; ++step) {
        while (story.canContinue()) {
            story.Continue();
            r.tags += static_cast<long>(story.currentTags().size());
            ++r.lines;
        }
        const auto& choices = story.currentChoices();
        if (choices.empty()) break;
        x = (x % 2147483647) * 48271 % 2147483647;
        story.ChooseChoiceIndex(static_cast<int>(x % static_cast<long>(choices.size())));
    }
    return r;
}

std::unique_ptr<ink::Story> makeStory(const std::string& json) {
    auto story = std::make_unique<ink::Story>(json);
    story->SetAllowExternalFunctionFallbacks(true);
    story->onError([](const std::string&, ink::ErrorType) {});
    return story;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: ink-bench STORY.json [STEPS] [SEED]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "ink-bench: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string json = ss.str();
    const long steps = argc > 2 ? std::stol(argv[2]) : 1000;
    const long seed = argc > 3 ? std::stol(argv[3]) : 1;

    try {
        const int loads = 10;
        makeStory(json);
        auto t = Clock::now();
        for (int i = 0; i < loads; ++i) makeStory(json);
        const double loadMs = msSince(t) / loads;

        {
            auto warm = makeStory(json);
            playSteps(*warm, seed + 1, std::max(1L, steps / 5));
        }
        // The best of three plays of the same steps, each on a fresh story object: on a busy
        // machine the fastest run is the one least disturbed by other work.
        std::unique_ptr<ink::Story> story;
        PlayResult played;
        double playMs = 0;
        for (int run = 0; run < 3; ++run) {
            story = makeStory(json);
            t = Clock::now();
            played = playSteps(*story, seed, steps);
            double ms = msSince(t);
            if (run == 0 || ms < playMs) playMs = ms;
        }

        const int saves = 50;
        std::string stateJson = story->state().ToJson();
        t = Clock::now();
        for (int i = 0; i < saves; ++i) stateJson = story->state().ToJson();
        const double toJsonMs = msSince(t) / saves;

        auto target = makeStory(json);
        target->state().LoadJson(stateJson);
        t = Clock::now();
        for (int i = 0; i < saves; ++i) target->state().LoadJson(stateJson);
        const double fromJsonMs = msSince(t) / saves;

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);

        std::printf("lines %ld\n", played.lines);
        std::printf("tags %ld\n", played.tags);
        std::printf("continue_us_per_line %.3f\n", played.lines ? playMs * 1000.0 / static_cast<double>(played.lines) : 0.0);
        std::printf("lines_per_s %.0f\n", playMs > 0 ? static_cast<double>(played.lines) / (playMs / 1000.0) : 0.0);
        std::printf("load_ms %.3f\n", loadMs);
        std::printf("state_json_bytes %zu\n", stateJson.size());
        std::printf("state_to_json_ms %.3f\n", toJsonMs);
        std::printf("state_from_json_ms %.3f\n", fromJsonMs);
        std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    } catch (const std::exception& e) {
        std::cerr << "ink-bench: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
