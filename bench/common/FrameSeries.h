#pragma once
// The frames of a benchmark one by one: each frame's time, with its percentiles, and the process's
// resident memory (RSS) read from /proc at the moments the benchmark names; and a scroll view
// driven at a steady speed.
#include "engine/core/Object.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace bench {

struct FrameSeries {
    std::vector<double> ms;  // one per frame

    template <class F> void Time(F&& frame) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // The frame time below which a share `p` (0..1) of the frames fall.
    double Percentile(double p) const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(at, sorted.size() - 1)];
    }
    double Max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    // The counters frames, p50_ms, p95_ms and max_ms.
    void Report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(ms.size());
        state.counters["p50_ms"] = Percentile(0.50);
        state.counters["p95_ms"] = Percentile(0.95);
        state.counters["max_ms"] = Max();
    }
};

// Moves a scroll view's content, anchored at the view's top (its y is how far it is scrolled
// down), toward `target` by `speed` at most.
inline void ScrollToward(engine::Object& content, float target, float speed) {
    float& y = content.rect().anchoredPosition.y;
    y = y < target ? std::min(target, y + speed) : std::max(target, y - speed);
}

// The resident memory of this process in MiB (0 where /proc is missing).
inline double ResidentMiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
