#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Options {
    bool headless = false;
    std::int64_t frames = -1;              // run this many frames, then exit (-1: until quit)
    std::filesystem::path shot;            // write the last frame here as PNG
    std::filesystem::path script;          // play script for headless runs
    std::filesystem::path shotsDir;        // where the script's shots go
    std::string show;                      // a screen template to show on the canvas (a preview)
    std::filesystem::path dataDir;         // the user's data folder (default: the platform's)
    std::filesystem::path resourceRoot;    // the shipped resources
    std::optional<std::int32_t> language;  // overrides the system language
    std::optional<std::uint32_t> seed;     // seed of the random numbers (headless default: 1)
    int width = 540;
    int height = 960;
    bool debug = false;                    // writer's tools: the debug console in the settings, F5 reloads content
    bool frameStats = false;               // print where each screen's frame time goes on exit
    std::filesystem::path frameStatsFile;  // ... and write every frame's times there as CSV
    bool help = false;
};

// Parses the arguments after the program name. Returns an error text, or nothing on success.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
std::string OptionsHelp();

}  // namespace game
