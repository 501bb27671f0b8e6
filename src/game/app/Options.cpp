/*
 * Turns command-line arguments into an Options value and holds the help text. ParseOptions goes
 * through the arguments once from left to right, stores what each option gives and returns the
 * first error as text, or nothing on success. Fields set before an error stay set, so a failed
 * call can leave the result partly filled.
 */
#include "game/app/Options.h"

#include <charconv>

namespace game {

namespace {
// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12a" fails on the end check. An empty text, a leading plus sign and a value too big for T fail
// as well.
template <class T> bool ToNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string OptionsHelp() {
    return "usage: velmora [options]\n"
           "  --headless          run without a window or audio device (software renderer)\n"
           "  --frames N          run N frames, then exit\n"
           "  --shot FILE         write the last frame as PNG\n"
           "  --script FILE       play a script of steps (headless; see docs/play-script.md)\n"
           "  --shots DIR         folder for the script's shots\n"
           "  --show TEMPLATE     show the screen template UIComponent/TEMPLATE on the canvas (a preview)\n"
           "  --data DIR          the data folder (preferences, log, analytics)\n"
           "  --resources DIR     the resource root (default: the shipped resources)\n"
           "  --lang CODE         system language: 10 English, 41 Traditional Chinese, or the platform's number\n"
           "  --seed N            seed of the random numbers\n"
           "  --size WxH          window or frame size in pixels (default 540x960)\n"
           "  --debug             the settings open the debug console; F5 reloads the tables and\n"
           "                      the current week's story from disk, keeping the progress\n"
           "  --frame-stats [FILE] on exit, print each screen's frame times (update, layout, draw,\n"
           "                      save, total: p50, p95, max); with FILE, every frame's as CSV\n"
           "  --help              this text\n";
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out) {
    // The arguments must not include the program name, as index 0 is already read as an option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. It takes whatever follows, even a text that starts with two dashes.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--debug") {
            out.debug = true;
        } else if (a == "--frame-stats") {
            out.frameStats = true;
            // The file is optional, so the next argument is taken only if it does not look like an
            // option: in "--frame-stats --debug" the second stays for the next turn.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) out.frameStatsFile = args[++i];
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ToNumber(v, out.frames) || out.frames < 0) return "--frames needs a number of frames";
        } else if (a == "--shot") {
            if (!value(v)) return "--shot needs a file";
            out.shot = v;
        } else if (a == "--script") {
            if (!value(v)) return "--script needs a file";
            out.script = v;
        } else if (a == "--shots") {
            if (!value(v)) return "--shots needs a folder";
            out.shotsDir = v;
        } else if (a == "--show") {
            if (!value(v)) return "--show needs a template name";
            out.show = v;
        } else if (a == "--data") {
            if (!value(v)) return "--data needs a folder";
            out.dataDir = v;
        } else if (a == "--resources") {
            if (!value(v)) return "--resources needs a folder";
            out.resourceRoot = v;
        } else if (a == "--lang") {
            std::int32_t code = 0;
            if (!value(v) || !ToNumber(v, code)) return "--lang needs a language number (10 English, 41 Traditional Chinese)";
            out.language = code;
        } else if (a == "--seed") {
            std::uint32_t seed = 0;
            // The type is unsigned, so "-1" is refused.
            if (!value(v) || !ToNumber(v, seed)) return "--seed needs a number";
            out.seed = seed;
        } else if (a == "--size") {
            auto x = v.find('x');
            // "540x960" splits at the first x into 540 and 960; "540x" and "5x6x7" fail because
            // the second half is not a whole number.
            if (!value(v) || (x = v.find('x')) == std::string::npos || !ToNumber(v.substr(0, x), out.width) ||
                !ToNumber(v.substr(x + 1), out.height) || out.width <= 0 || out.height <= 0)
                return "--size needs WIDTHxHEIGHT";
        } else {
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

}  // namespace game
