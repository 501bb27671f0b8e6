#pragma once
// Helpers of the save tests: a game session over a data folder of its own, and bytes as text.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameSession.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace game::test {

inline std::filesystem::path FreshSaveDir(const std::string& tag) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("velmora-save-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A session whose resources and preferences are one fresh folder, removed with it.
inline GameSessionConfig SaveSession(std::filesystem::path dataDir) {
    engine::Log::SetConsole(false);
    return {.resourceRoot = dataDir, .dataDir = std::move(dataDir)};
}

class SaveEngine {
public:
    explicit SaveEngine(std::filesystem::path dataDir = FreshSaveDir("data"))
        : dataDir_(std::move(dataDir)), session_(std::make_unique<GameSession>(SaveSession(dataDir_))) {}
    ~SaveEngine() {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Engine& engine() { return session_->engine(); }
    engine::Prefs& prefs() { return session_->engine().prefs(); }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<GameSession> session_;
};

// "18 03 2A 04": upper-case hexadecimal, one blank between bytes.
inline std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

inline std::string Bytes(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); ++i) {
        if (hex[i] == ' ') continue;
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
        ++i;
    }
    return out;
}

}  // namespace game::test
