// autoplay: plays the whole game from a new game, many times, with random choices, and reports
// what it reached and every problem it met (docs/autoplay.md).
#include "Playthrough.h"
#include "Report.h"
#include "ScreenFrontend.h"

#include "engine/log/Log.h"
#include "game/core/GameSession.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#ifndef VELMORA_DEFAULT_RESOURCES
// The build may define another path; this one is relative to the working directory.
#define VELMORA_DEFAULT_RESOURCES "resources"
#endif

namespace {

using namespace autoplay;

// The defaults stand for options not given: a lastWeek of 0 means that --weeks was absent, and an
// empty report path means that no JSON is written.
struct Options {
    std::vector<std::uint32_t> seeds;
    std::optional<std::int32_t> language;  // absent: odd seeds in English, even seeds in Chinese
    std::int32_t firstWeek = 1, lastWeek = 0;
    int jobs = 1;
    std::filesystem::path report, resources = VELMORA_DEFAULT_RESOURCES;
    bool ui = false, progress = true;
};

const char* const kHelp =
    "usage: autoplay [--seeds N | --seed S] [--weeks A-B] [--jobs J] [--lang 10|41] [--report FILE]\n"
    "                [--resources DIR] [--no-progress] [--ui]\n"
    "  --seeds N      play seeds 1..N (default 1)\n"
    "  --seed S       play seed S only\n"
    "  --weeks A-B    start at week A's start with a made-up progress, stop after week B (after week 19, its ending)\n"
    "  --jobs J       play in J processes\n"
    "  --lang CODE    the language of every playthrough (default: odd seeds 10, even seeds 41)\n"
    "  --report FILE  write the summary as JSON\n"
    "  --ui           answer the chats through the real screens (headless renderer, play-script taps);\n"
    "                 posts and week changes still go through the managers\n"
    "Exit status 1 when an error, a missing string or a missing picture was seen.\n";

// Accepts the text only if all of it is a number: "12x" stops at the x and fails, as do an empty
// text and a value too large for long. A minus sign passes, so callers check the range themselves.
bool Number(std::string_view text, long& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns nothing when the run may go on, an empty string when help was asked for, and otherwise
// the message for the user. Options are applied in order, so a later --seed or --seeds replaces an
// earlier one.
std::optional<std::string> Parse(int argc, char** argv, Options& o) {
    long n = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop does not take it for an option. At the end of the
        // arguments it returns nothing and leaves i alone.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--seeds" || arg == "--seed" || arg == "--jobs" || arg == "--lang") {
            auto v = value();
            if (!v || !Number(*v, n) || n < 0) return arg + " needs a number";
            if (arg == "--seeds") {
                o.seeds.clear();
                // A value of 3 gives the seeds 1, 2 and 3. A value of 0 leaves the list empty, and
                // the default below then fills it with seed 1.
                for (long s = 1; s <= n; ++s) o.seeds.push_back(static_cast<std::uint32_t>(s));
            } else if (arg == "--seed") {
                o.seeds = {static_cast<std::uint32_t>(n)};
            } else if (arg == "--jobs") {
                // Zero is accepted and means one process.
                o.jobs = std::max(1, static_cast<int>(n));
            } else {
                if (n != 10 && n != 41) return "--lang is 10 (English) or 41 (Traditional Chinese)";
                o.language = static_cast<std::int32_t>(n);
            }
        } else if (arg == "--weeks") {
            auto v = value();
            // Splits at the first dash: "3-7" gives A = 3 and B = 7, while "-3-7" has nothing
            // before its dash and is refused. The conditions below run in order, so the value is
            // cut only once it and its dash are known to exist.
            const auto dash = v ? v->find('-') : std::string::npos;
            long a = 0, b = 0;
            if (!v || dash == std::string::npos || !Number(v->substr(0, dash), a) || !Number(v->substr(dash + 1), b) || a < 1 ||
                b < a)
                return "--weeks needs A-B with 1 <= A <= B";
            o.firstWeek = static_cast<std::int32_t>(a);
            o.lastWeek = static_cast<std::int32_t>(b);
        } else if (arg == "--report" || arg == "--resources") {
            auto v = value();
            if (!v) return arg + " needs a path";
            (arg == "--report" ? o.report : o.resources) = *v;
        } else if (arg == "--ui") {
            o.ui = true;
        } else if (arg == "--no-progress") {
            o.progress = false;
        } else if (arg == "--help" || arg == "-h") {
            // The empty string tells main to print the help and exit with 0.
            return std::string();
        } else {
            return "unknown option " + arg;
        }
    }
    if (o.seeds.empty()) o.seeds = {1};
    return std::nullopt;
}

// Without --lang the parity of the seed picks the language: seed 3 plays in 10 and seed 4 in 41,
// so two neighbouring seeds cover both.
PlayConfig ConfigFor(const Options& o, std::uint32_t seed) {
    return {.resourceRoot = o.resources,
            .seed = seed,
            .language = o.language.value_or(seed % 2 ? 10 : 41),
            .firstWeek = o.firstWeek,
            .lastWeek = o.lastWeek};
}

// The carriage return makes each call draw over the last bar. The newline comes only when done
// equals total, so a run should reach that call once.
void ShowProgress(bool on, std::size_t done, std::size_t total) {
    if (!on) return;
    constexpr int kWidth = 40;
    // Multiplying before dividing keeps the fraction: 3 of 8 fills 40 * 3 / 8 = 15 places. A total
    // of zero shows a full bar and avoids the division.
    const int filled = total ? static_cast<int>(kWidth * done / total) : kWidth;
    std::fprintf(stderr, "\r[%s%s] %zu/%zu", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), ' ').c_str(), done, total);
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Plays every seed, in `jobs` worker processes (the game's managers are one per process); each
// worker writes its results to a pipe of its own, one line form per playthrough.
std::vector<PlayResult> PlayAll(const Options& o, bool progress) {
    // The screens' front end is made in the process that plays (each worker has its own).
    std::unique_ptr<Frontend> frontend;
    // The front end is created at the first seed and used again for those after it. With several
    // jobs this first happens after the fork, so the parent never creates one; without --ui the
    // pointer stays null.
    auto playOne = [&](std::uint32_t seed) {
        if (o.ui && !frontend) frontend = std::make_unique<ScreenFrontend>();
        return Play(ConfigFor(o, seed), frontend.get());
    };
    const std::size_t total = o.seeds.size();
    std::vector<PlayResult> results;
    ShowProgress(progress, 0, total);
    // No more workers than seeds, so each has at least one to play.
    const int jobs = std::min<int>(o.jobs, static_cast<int>(total));
    if (jobs <= 1) {
        for (std::uint32_t seed : o.seeds) {
            results.push_back(playOne(seed));
            ShowProgress(progress, results.size(), total);
        }
        return results;
    }
    // The text gathers all that came through the pipe, since one read can end in the middle of a
    // record. An fd of -1 marks a worker whose pipe is closed.
    struct Worker {
        pid_t pid;
        int fd;
        std::string text;
    };
    std::vector<Worker> workers;
    for (int j = 0; j < jobs; ++j) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for a worker");
        // Output still buffered would be copied into the child by fork and could then come out
        // twice.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker process");
        // The child leaves only through _exit, so it does not return into the parent's code or run
        // its exit handlers.
        if (pid == 0) {
            ::close(fds[0]);
            // The seeds are dealt out in turn: with 8 seeds and 3 jobs, worker 0 plays indexes 0,
            // 3 and 6, worker 1 plays 1, 4 and 7, and worker 2 plays 2 and 5.
            for (std::size_t i = static_cast<std::size_t>(j); i < total; i += static_cast<std::size_t>(jobs)) {
                std::ostringstream out;
                WriteResult(out, playOne(o.seeds[i]));
                const std::string text = out.str();
                // A write may take only part of the text, so the rest is sent again from where it
                // stopped. If the pipe fails, the exit status 3 tells the parent that results are
                // lost.
                for (std::size_t sent = 0; sent < text.size();) {
                    const ssize_t n = ::write(fds[1], text.data() + sent, text.size() - sent);
                    if (n <= 0) ::_exit(3);
                    sent += static_cast<std::size_t>(n);
                }
            }
            ::close(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        // The parent has closed its copy of the write end by now. While it held one, the pipe
        // would not report its end when the worker exits, and later workers would inherit it.
        workers.push_back({pid, fds[0], {}});
    }
    std::size_t done = 0, open = workers.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        // Closed pipes stay in the list as -1, which poll ignores, so index k means the same
        // worker in both vectors.
        for (const Worker& w : workers) polls.push_back({w.fd, POLLIN, 0});
        // A failed poll, such as one interrupted by a signal, is tried again.
        if (::poll(polls.data(), polls.size(), -1) < 0) continue;
        for (std::size_t k = 0; k < workers.size(); ++k) {
            // POLLHUP counts too: a worker that has finished may leave nothing to read but the end
            // of its pipe.
            if (workers[k].fd < 0 || !(polls[k].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = ::read(workers[k].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(workers[k].fd);
                workers[k].fd = -1;
                --open;
                continue;
            }
            workers[k].text.append(buffer, static_cast<std::size_t>(n));
        }
        // Counted afresh from the whole text because the end marker can be split between two
        // reads. Line breaks inside messages were replaced when written, so they cannot form a
        // false marker.
        done = 0;
        for (const Worker& w : workers) {
            for (std::size_t p = w.text.find("\nend\n"); p != std::string::npos; p = w.text.find("\nend\n", p + 1)) ++done;
        }
        // The full bar is left to the call after the loop; drawn here as well, it would end the
        // line twice.
        ShowProgress(progress && done < total, done, total);
    }
    // The workers are waited for only after their pipes are drained, since one blocked on a full
    // pipe could not exit. Results come grouped by worker: seeds 1 to 4 in two jobs arrive as 1,
    // 3, 2, 4.
    for (Worker& w : workers) {
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        std::istringstream in(w.text);
        for (PlayResult& r : ReadResults(in)) results.push_back(std::move(r));
        // The records a failed worker completed are kept. The extra result carries an error, so
        // the summary fails even if nothing else went wrong.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            PlayResult lost;
            lost.problems.emplace(fmt::format("a worker process stopped before its last playthrough (status {})", status), "error");
            results.push_back(std::move(lost));
        }
    }
    ShowProgress(progress, total, total);
    return results;
}

}  // namespace

// Exits with 2 for wrong arguments, with 1 when the run fails or finds something that counts as a
// failure, and with 0 otherwise, the help included.
int main(int argc, char** argv) {
    Options options;
    if (auto error = Parse(argc, argv, options)) {
        if (error->empty()) {
            std::cout << kHelp;
            return 0;
        }
        std::cerr << "autoplay: " << *error << "\n" << kHelp;
        return 2;
    }
    engine::Log::SetConsole(false);
    try {
        const ContentCensus census = CountContent(options.resources);
        std::size_t endingRows = 0, achievements = 0;
        {
            // This session serves only to count table rows. It ends with the block, before PlayAll
            // creates sessions of its own or forks.
            game::GameSession session({.resourceRoot = options.resources});
            if (const auto loaded = session.LoadTables(); !loaded) {
                std::cerr << "autoplay: the tables do not load: " << loaded.error << "\n";
                return 1;
            }
            endingRows = session.tables()._EndingTable.size();
            achievements = session.tables()._AchevementTable.size();
        }
        // The bar redraws itself with carriage returns, so it is shown only when stderr is a
        // terminal.
        const bool progress = options.progress && ::isatty(STDERR_FILENO);
        Summary summary;
        for (const PlayResult& r : PlayAll(options, progress)) summary.Add(r);
        PrintSummary(std::cout, summary, census, endingRows, achievements);
        if (!options.report.empty()) {
            std::ofstream out(options.report, std::ios::binary);
            WriteJson(out, summary, census, endingRows, achievements);
            // Writing to a stream that failed to open does nothing and leaves it failed, so this
            // one check also covers a path that cannot be opened.
            if (!out) {
                std::cerr << "autoplay: cannot write " << options.report << "\n";
                return 1;
            }
        }
        // Warnings alone leave the status at 0.
        return summary.failed() ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "autoplay: " << e.what() << "\n";
        return 1;
    }
}
