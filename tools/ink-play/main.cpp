// ink-play [--load-state FILE] [--save-state FILE] STORY.json [SCRIPT]
//
// Plays a compiled story under a script of operations (from SCRIPT, or standard input) and
// prints a transcript, one record per line. An unknown operation or a story that cannot be
// loaded is a message on standard error and exit code 2; an exception thrown by the runtime
// counts as an error and the script carries on.
#include "Player.h"
#include "Script.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const char* kUsage = "usage: ink-play [--load-state FILE] [--save-state FILE] STORY.json [SCRIPT]";

// Reads a whole file into out and drops a leading UTF-8 byte order mark, so the parsers start at
// the real text. Returns false when the file cannot be opened, sized or fully read; out may
// already have been resized by then.
bool readFile(const std::string& path, std::string& out) {
    // Opening at the end lets tellg give the size, and binary mode keeps that size equal to the
    // number of bytes read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(out.data(), size)) return false;
    if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string loadState, saveState;
    size_t i = 0;
    // Options are read only before the story name. The index moves by two only when a value
    // follows, so it never passes the end and the unsigned subtractions below cannot wrap.
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        if ((args[i] == "--load-state" || args[i] == "--save-state") && i + 1 < args.size()) {
            (args[i] == "--load-state" ? loadState : saveState) = args[i + 1];
            i += 2;
        } else {
            std::cerr << "ink-play: unknown option " << args[i] << "\n" << kUsage << "\n";
            return 2;
        }
    }
    if (args.size() - i < 1 || args.size() - i > 2) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    std::string storyFile = args[i];
    std::string scriptFile = args.size() - i == 2 ? args[i + 1] : std::string();

    // The script is parsed in full before the story is loaded, so a mistake on its last line stops
    // the program before anything is played.
    std::vector<inkplay::Operation> ops;
    try {
        std::string scriptText;
        if (!scriptFile.empty()) {
            if (!readFile(scriptFile, scriptText)) {
                std::cerr << "ink-play: cannot read script " << scriptFile << "\n";
                return 2;
            }
        } else {
            std::ostringstream ss;
            ss << std::cin.rdbuf();
            scriptText = ss.str();
        }
        ops = inkplay::ParseScript(scriptText, scriptFile.empty() ? "<stdin>" : scriptFile);
    } catch (const inkplay::ScriptError& e) {
        std::cerr << "ink-play: " << e.what() << "\n";
        return 2;
    }

    // The player keeps a reference to this string and appends the transcript to it, so it is
    // declared first and outlives the player.
    std::string out;
    std::string storyJson;
    if (!readFile(storyFile, storyJson)) {
        std::cerr << "ink-play: cannot load story " << storyFile << ": cannot read the file\n";
        return 2;
    }
    std::unique_ptr<inkplay::Player> player;
    try {
        player = std::make_unique<inkplay::Player>(storyJson, out);
    } catch (const std::exception& e) {
        std::cerr << "ink-play: cannot load story " << storyFile << ": " << e.what() << "\n";
        return 2;
    }
    // The state is loaded after the story is built and before the first operation, so the script
    // carries on from the saved point.
    if (!loadState.empty()) {
        std::string stateJson;
        try {
            if (!readFile(loadState, stateJson)) throw std::runtime_error("cannot read the file");
            player->story().state().LoadJson(stateJson);
        } catch (const std::exception& e) {
            std::cerr << "ink-play: cannot load state " << loadState << ": " << e.what() << "\n";
            return 2;
        }
    }
    for (const auto& op : ops) {
        try {
            player->Run(op);
        } catch (const std::exception& e) {
            // The count goes to the player, while the message goes straight to standard error. It
            // can therefore appear ahead of transcript lines still waiting in out.
            player->countException();
            std::cerr << "exception: " << op.line << ": " << e.what() << "\n";
        }
        // Writes out the transcript once it passes 65536 bytes, so a long script does not hold it
        // all in memory. Clearing keeps the same string object, which the player's reference
        // relies on.
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    // Runs after every operation, including when some of them threw, and after the transcript is
    // written, so a failed save does not lose the transcript.
    if (!saveState.empty()) {
        std::ofstream f(saveState, std::ios::binary);
        f << player->story().state().ToJson();
        if (!f) {
            std::cerr << "ink-play: cannot write state " << saveState << "\n";
            return 2;
        }
    }
    return 0;
}
