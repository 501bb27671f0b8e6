// ink-bench STORY.json [STEPS] [SEED]
// ink-bench --week WEEK.json [PLAYS] [SEED]
// The story runtime's figures, one "key value" line each, in the keys bench/ink/run puts side
// by side with inkjs: continue throughput while playing the story as ink-play's `play SEED
// STEPS` does (continue while it can, then choice x mod n with x advanced by 48271 mod
// 2^31-1; the best of three runs), story load time, state to and from JSON, and the peak
// resident memory.
// --week plays a week of the game as the story manager does: every flow its file-level tags
// name ("WeekStart path", "Like3020400 path", "DivertW10_X path path", ...) is started in a
// flow of its own and played to its end, then the default flow, with the choices picked as
// above. Each play is on a story loaded afresh, as the game loads one per week (the load is
// not timed); the mean over PLAYS plays, and the same on one story reset between plays
// (targets of diverts and choices then already resolved).
#include "ink/Story.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct PlayResult {
    long lines = 0;
    long tags = 0;
};

// Continues while it can, then picks a choice, for at most `steps` choices or until none is
// offered.
void playChoices(ink::Story& story, long& x, long steps, PlayResult& r) {
    for (long step = 0; step < steps; ++step) {
        while (story.canContinue()) {
            story.Continue();
            r.tags += static_cast<long>(story.currentTags().size());
            ++r.lines;
        }
        const auto& choices = story.currentChoices();
        if (choices.empty()) return;
        x = (x % 2147483647) * 48271 % 2147483647;
        story.ChooseChoiceIndex(static_cast<int>(x % static_cast<long>(choices.size())));
    }
}

PlayResult playSteps(ink::Story& story, long seed, long steps) {
    PlayResult r;
    long x = seed;
    playChoices(story, x, steps, r);
    return r;
}

std::unique_ptr<ink::Story> makeStory(const std::string& json) {
    auto story = std::make_unique<ink::Story>(json);
    story->SetAllowExternalFunctionFallbacks(true);
    story->onError([](const std::string&, ink::ErrorType) {});
    return story;
}

// Plays the current flow to its end.
void playFlow(ink::Story& story, long& x, PlayResult& r) { playChoices(story, x, std::numeric_limits<long>::max(), r); }

// The paths the story's file-level tags start flows at: every word after the first that names a
// knot or stitch of the story.
std::vector<std::string> weekFlowPaths(ink::Story& story) {
    std::vector<std::string> paths;
    for (const std::string& tag : story.globalTags()) {
        std::istringstream words(tag);
        std::string word;
        words >> word;
        while (words >> word) {
            try {
                story.TagsForContentAtPath(word);
                paths.push_back(word);
            } catch (const ink::StoryError&) {
                // not a path of this story
            }
        }
    }
    return paths;
}

PlayResult playWeek(ink::Story& story, const std::vector<std::string>& paths, long seed) {
    PlayResult r;
    long x = seed;
    for (const std::string& path : paths) {
        story.SwitchFlow(path);
        story.ChoosePathString(path, true);
        playFlow(story, x, r);
    }
    story.SwitchToDefaultFlow();
    playFlow(story, x, r);
    return r;
}

int weekMain(const std::string& json, long plays, long seed) {
    std::vector<std::string> paths;
    {
        auto probe = makeStory(json);
        paths = weekFlowPaths(*probe);
    }
    PlayResult played;
    double freshMs = 0;
    for (long i = 0; i < plays; ++i) {
        auto story = makeStory(json);
        const auto t = Clock::now();
        played = playWeek(*story, paths, seed);
        freshMs += msSince(t);
    }
    auto story = makeStory(json);
    playWeek(*story, paths, seed);
    double warmMs = 0;
    for (long i = 0; i < plays; ++i) {
        story->ResetState();
        const auto t = Clock::now();
        playWeek(*story, paths, seed);
        warmMs += msSince(t);
    }
    const double lines = static_cast<double>(played.lines) * static_cast<double>(plays);
    std::printf("flows %zu\n", paths.size() + 1);
    std::printf("lines %ld\n", played.lines);
    std::printf("tags %ld\n", played.tags);
    std::printf("week_us_per_line %.3f\n", lines > 0 ? freshMs * 1000.0 / lines : 0.0);
    std::printf("week_reset_us_per_line %.3f\n", lines > 0 ? warmMs * 1000.0 / lines : 0.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool week = argc > 1 && std::string(argv[1]) == "--week";
    if (week) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::cerr << "usage: ink-bench STORY.json [STEPS] [SEED]\n       ink-bench --week WEEK.json [PLAYS] [SEED]\n";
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
    if (week) {
        try {
            return weekMain(json, argc > 2 ? std::stol(argv[2]) : 200, argc > 3 ? std::stol(argv[3]) : 1);
        } catch (const std::exception& e) {
            std::cerr << "ink-bench: " << e.what() << "\n";
            return 2;
        }
    }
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
