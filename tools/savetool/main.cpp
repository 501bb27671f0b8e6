// savetool: reads and writes the game's saved progress and its preferences store.
//
//   savetool decode [TEXT]          Base64 progress (argument or standard input) -> JSON
//   savetool encode                 JSON on standard input -> Base64 progress
//   savetool list [--data DIR]      the keys of the preferences store with their sizes
//   savetool get KEY [--data DIR]   the value of KEY on standard output
//   savetool set KEY [--data DIR]   standard input becomes the value of KEY (refused while the
//                                   game holds the store open)
//
// DIR defaults to the game's data folder ($XDG_DATA_HOME or ~/.local/share, then Velmora/Velmora).
// Exit status: 0 done, 1 a usage or store error, 2 input that is not a progress.
#include "base/Trim.h"
#include "game/save/SaveJson.h"
#include "engine/prefs/Prefs.h"
#include "game/save/SaveFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kUsage = 1;
constexpr int kBadInput = 2;

const char* const kHelp =
    "usage: savetool decode [TEXT]\n"
    "       savetool encode\n"
    "       savetool list [--data DIR]\n"
    "       savetool get KEY [--data DIR]\n"
    "       savetool set KEY [--data DIR]\n";

int Fail(int code, const std::string& text) {
    std::fprintf(stderr, "savetool: %s\n", text.c_str());
    return code;
}

std::string ReadStdin() {
    std::ios::sync_with_stdio(false);
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "Velmora" / "Velmora";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "Velmora" / "Velmora";
}

int Decode(const std::vector<std::string>& args) {
    if (args.size() > 1) return Fail(kUsage, "decode takes at most one text");
    const std::string input = args.empty() ? ReadStdin() : args[0];
    const std::string source = args.empty() ? "standard input" : "the argument";
    game::SaveFormat::ReadResult result = game::SaveFormat::Decode(base::Trim(input, " \t\r\n"));
    if (!result.data) return Fail(kBadInput, fmt::format("{}: {}", source, result.error));
    game::SaveJson::JsonResult json = game::SaveJson::ToJson(*result.data);
    if (!json.ok) return Fail(kBadInput, fmt::format("{}: {}", source, json.error));
    std::cout << json.text << (json.text.ends_with('\n') ? "" : "\n");
    return 0;
}

int Encode(const std::vector<std::string>& args) {
    if (!args.empty()) return Fail(kUsage, "encode reads the JSON from standard input");
    game::GameData data;
    std::string error;
    if (!game::SaveJson::FromJson(ReadStdin(), data, error)) return Fail(kBadInput, "standard input: " + error);
    std::cout << game::SaveFormat::Encode(data) << "\n";
    return 0;
}

// The positional arguments and --data DIR.
struct StoreArgs {
    std::vector<std::string> positional;
    fs::path dataDir = DefaultDataDir();
};

std::optional<StoreArgs> ParseStoreArgs(const std::vector<std::string>& args, std::string& error) {
    StoreArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data") {
            if (i + 1 >= args.size()) {
                error = "--data needs a folder";
                return std::nullopt;
            }
            out.dataDir = args[++i];
        } else {
            out.positional.push_back(args[i]);
        }
    }
    return out;
}

// Text values and integer values share the key space; a text is told apart by reading it with
// two different fallbacks.
std::optional<std::string> TextValue(const engine::Prefs& prefs, const std::string& key) {
    std::string a = prefs.GetString(key, "\x01");
    if (a != "\x01") return a;
    std::string b = prefs.GetString(key, "\x02");
    if (b != "\x02") return b;
    return std::nullopt;
}

int StoreCommand(const std::string& command, const std::vector<std::string>& args) {
    std::string error;
    std::optional<StoreArgs> parsed = ParseStoreArgs(args, error);
    if (!parsed) return Fail(kUsage, error);
    const std::size_t wanted = command == "list" ? 0 : 1;
    if (parsed->positional.size() != wanted)
        return Fail(kUsage, command == "list" ? "list takes no key" : command + " needs exactly one KEY");
    const fs::path& dir = parsed->dataDir;
    if (!fs::exists(dir / engine::Prefs::kFileName))
        return Fail(kUsage, fmt::format("no preferences store in {}", dir.string()));
    try {
        if (command == "set") {
            if (engine::Prefs::IsHeldOpen(dir))
                return Fail(kUsage, fmt::format("the game holds the store in {} open; close it first", dir.string()));
            const std::string& key = parsed->positional[0];
            std::string value = ReadStdin();
            engine::Prefs prefs(dir);
            long long number = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (prefs.HasKey(key) && !TextValue(prefs, key) && ec == std::errc() && end == value.data() + value.size()) {
                prefs.SetInt(key, number);  // an integer key (RecordMax, Achievement007) stays one
            } else {
                prefs.SetString(key, std::move(value));
            }
            prefs.Flush();
            return 0;
        }
        engine::Prefs prefs(dir, engine::OpenMode::ReadOnly);
        if (command == "list") {
            for (const auto& [key, size] : prefs.Keys()) std::cout << key << '\t' << size << '\n';
            return 0;
        }
        const std::string& key = parsed->positional[0];
        if (!prefs.HasKey(key)) return Fail(kUsage, fmt::format("no key \"{}\" in {}", key, dir.string()));
        if (std::optional<std::string> text = TextValue(prefs, key)) {
            std::cout << *text;
        } else {
            std::cout << prefs.GetInt(key) << '\n';
        }
        return 0;
    } catch (const engine::PrefsError& e) {
        return Fail(kUsage, e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kHelp, args.empty() ? stderr : stdout);
        return args.empty() ? kUsage : 0;
    }
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "decode") return Decode(args);
    if (command == "encode") return Encode(args);
    if (command == "list" || command == "get" || command == "set") return StoreCommand(command, args);
    std::fputs(kHelp, stderr);
    return Fail(kUsage, "unknown command \"" + command + "\"");
}
