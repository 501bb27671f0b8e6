#pragma once
// Where the time of each frame goes: update (input, components and timed routines), layout, draw
// (the render hooks), save (the end-of-frame hooks, where the game writes its progress) and the
// whole frame, gathered per screen (a name the program gives for each frame, e.g. the top screen).
// Printed as p50 / p95 / max on exit and written as CSV, one line a frame.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct FrameTimes {
    double update = 0, layout = 0, draw = 0, save = 0, total = 0;  // milliseconds
};

class FrameStats {
public:
    void Add(const std::string& screen, const FrameTimes& times);
    // A table: a line per screen and step with the frame count, p50, p95 and max.
    std::string Summary() const;
    // One line a frame: frame, screen, update, layout, draw, save, total. False when it cannot be written.
    bool WriteCsv(const std::filesystem::path& file) const;
    std::size_t frames() const { return frames_.size(); }

private:
    struct Frame {
        std::string screen;
        FrameTimes times;
    };
    std::vector<Frame> frames_;
};

}  // namespace engine
