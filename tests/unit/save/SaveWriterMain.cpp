// save-writer DIR FIRST: a game that saves a changing progress under "Save" every frame (90 frames per
// second) through the real preferences store, forever, and reports each frame's number on standard
// output once its save is set, counting from FIRST. For the crash test, which kills it.
#include "CrashProgress.h"
#include "game/core/GameSession.h"
#include "engine/log/Log.h"
#include "game/save/SaveSystem.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    engine::Log::SetConsole(false);
    game::GameSession session({.resourceRoot = argv[1], .dataDir = argv[1]});
    for (long n = std::atol(argv[2]);; ++n) {
        game::GameData progress = game::test::CrashProgress(n);
        game::SaveSystem::SaveGame(progress);
        std::printf("%ld\n", n);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::microseconds(11'111));
    }
}
