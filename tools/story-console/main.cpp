// story-console STORY.json [--tables DIR] [--data DIR] [--seed N] [COMMANDS]
//
// The story test console over a compiled story: commands typed at the terminal, or read from the
// file COMMANDS (or standard input when it is not a terminal), so that a writer can replay a
// session. `help` lists the commands. --tables names the resource root whose CSV/ folder holds the
// content tables (default: the shipped resources); --data the folder of the preferences store
// that keeps "TestInkRecord" and of the log story-console.log (default: velmora-story-console
// in the system's temporary folder). Every message goes to the log, on standard error and in
// that file.
#include "LineReader.h"
#include "StoryConsole.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSession.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const char* kUsage = "usage: story-console STORY.json [--tables DIR] [--data DIR] [--seed N] [COMMANDS]";

struct Args {
    std::filesystem::path story, tables = VELMORA_DEFAULT_RESOURCES, data, commands;
    std::uint32_t seed = 1;
};

// An error text, or nothing.
std::optional<std::string> Parse(const std::vector<std::string>& argv, Args& out) {
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argv.size()) return std::nullopt;
            (void)what;
            return argv[++i];
        };
        if (a == "--tables" || a == "--data") {
            auto v = value(a.c_str());
            if (!v) return a + " needs a folder";
            (a == "--tables" ? out.tables : out.data) = *v;
        } else if (a == "--seed") {
            auto v = value("seed");
            auto [end, ec] = v ? std::from_chars(v->data(), v->data() + v->size(), out.seed) : std::from_chars_result{};
            if (!v || ec != std::errc() || end != v->data() + v->size()) return "--seed needs a number";
        } else if (a == "--help" || a == "-h") {
            return "";
        } else if (a.starts_with("--")) {
            return "unknown option " + a;
        } else {
            plain.push_back(a);
        }
    }
    if (plain.empty() || plain.size() > 2) return "";
    out.story = plain[0];
    if (plain.size() == 2) out.commands = plain[1];
    if (out.data.empty()) out.data = std::filesystem::temp_directory_path() / "velmora-story-console";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (auto error = Parse(std::vector<std::string>(argv + 1, argv + argc), args)) {
        if (!error->empty()) std::cerr << "story-console: " << *error << "\n";
        std::cerr << kUsage << "\n";
        return 2;
    }
    std::ifstream storyFile(args.story, std::ios::binary);
    if (!storyFile) {
        std::cerr << "story-console: cannot read the story " << args.story << "\n";
        return 2;
    }
    std::stringstream storyText;
    storyText << storyFile.rdbuf();

    std::FILE* commands = nullptr;
    if (!args.commands.empty() && args.commands != "-") {
        commands = std::fopen(args.commands.c_str(), "rb");
        if (!commands) {
            std::cerr << "story-console: cannot read the commands " << args.commands << "\n";
            return 2;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(args.data, ec);
    try {
        game::GameSession session({.resourceRoot = args.tables, .dataDir = args.data, .seed = args.seed});
        engine::Log::OpenFile(args.data / "story-console.log");
        storyconsole::StoryConsole console(session, storyText.str(), args.story.filename().string(), args.seed);
        storyconsole::LineReader reader(commands, storyconsole::StoryConsole::CommandNames());
        if (reader.interactive()) std::cout << "Velmora story console on " << args.story.string() << " (help lists the commands)\n";
        while (auto line = reader.Next()) {
            if (!console.Run(*line)) break;
        }
        session.engine().prefs().Flush();
    } catch (const engine::PrefsError& e) {
        std::cerr << "story-console: the preferences store in " << args.data << " cannot be used: " << e.what() << "\n";
        if (commands) std::fclose(commands);
        return 1;
    }
    if (commands) std::fclose(commands);
    return 0;
}
