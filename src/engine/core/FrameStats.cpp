/*
 * Collects frame step times in memory, one entry per Add in call order, and turns them into a text
 * table or a CSV file on request. Neither output changes the entries, so both can be made from the
 * same run. The table groups frames by screen name, while the CSV keeps them in order.
 */
#include "engine/core/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace engine {

namespace {

// The value below which `q` of the values lie (nearest rank), of values sorted ascending.
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // Adding 0.5 before the cut rounds to the nearest index: for five values, q = 0.5 gives 2.5,
    // so index 2, the middle one, and q = 0.95 gives 4.3, so index 4, the largest.
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

}  // namespace

void FrameStats::Add(const std::string& screen, const FrameTimes& times) { frames_.push_back({screen, times}); }

std::string FrameStats::Summary() const {
    std::map<std::string, std::vector<const FrameTimes*>> byScreen;
    // A screen gets its key together with its first frame, so no list is empty and v.back() below
    // has a value to read.
    for (const Frame& f : frames_) byScreen[f.screen].push_back(&f.times);
    std::string out = fmt::format("{:<28} {:>7} {:<7} {:>9} {:>9} {:>9}\n", "screen", "frames", "step", "p50 ms", "p95 ms", "max ms");
    static constexpr const char* kSteps[] = {"update", "layout", "draw", "save", "total"};
    for (const auto& [screen, times] : byScreen) {
        for (int step = 0; step < 5; ++step) {
            std::vector<double> v;
            v.reserve(times.size());
            for (const FrameTimes* t : times) {
                const double values[] = {t->update, t->layout, t->draw, t->save, t->total};
                v.push_back(values[step]);
            }
            std::sort(v.begin(), v.end());
            out += fmt::format("{:<28} {:>7} {:<7} {:>9.3f} {:>9.3f} {:>9.3f}\n", step == 0 ? screen : "", step == 0 ? fmt::format("{}", times.size()) : "",
                               kSteps[step], Quantile(v, 0.5), Quantile(v, 0.95), v.back());
        }
    }
    return out;
}

bool FrameStats::WriteCsv(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "frame,screen,update_ms,layout_ms,draw_ms,save_ms,total_ms\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const FrameTimes& t = frames_[i].times;
        out << fmt::format("{},{},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f}\n", i + 1, frames_[i].screen, t.update, t.layout, t.draw, t.save, t.total);
    }
    return static_cast<bool>(out);
}

}  // namespace engine
