// prefs-writer DIR: sets the key "Save" to a new value as fast as a game's frames would (every
// ~2 ms), forever, and reports each value's number on standard output after setting it. The value
// is self-checking: "<n>:" followed by a body derived from n.
#include "engine/prefs/Prefs.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

std::string Body(long n);  // PrefsBody.cpp

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    engine::Prefs prefs(argv[1]);
    for (long n = 1;; ++n) {
        prefs.SetString("Save", std::to_string(n) + ":" + Body(n));
        prefs.SetInt("Frame", n);
        std::printf("%ld\n", n);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
