// velmora: the game. Opens a window (or runs headless), starts the engine and runs frames.
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/app/Options.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <iostream>

#ifndef VELMORA_DEFAULT_RESOURCES
#define VELMORA_DEFAULT_RESOURCES "resources"
#endif

namespace {

std::filesystem::path DefaultDataDir() {
    char* path = SDL_GetPrefPath("Velmora", "Velmora");
    std::filesystem::path out = path ? path : ".velmora";
    SDL_free(path);
    return out;
}

struct SdlSession {
    SdlSession() {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

int Run(const game::Options& options) {
    SdlSession sdl;
    const auto dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::filesystem::create_directories(dataDir);
    engine::Log::OpenFile(dataDir / "velmora.log");
    engine::JsonLinesAnalyticsSink analytics(dataDir / "analytics.jsonl");
    engine::ScopedAnalyticsSink analyticsInstalled(analytics);

    engine::Display display({.headless = options.headless, .width = options.width, .height = options.height});
    const std::uint32_t seed = options.seed.value_or(options.headless ? 1u : static_cast<std::uint32_t>(SDL_GetTicks64() ^ 0x9e3779b9u));
    std::unique_ptr<engine::Platform> platform =
        options.headless ? std::make_unique<engine::Platform>(seed) : std::make_unique<engine::SdlPlatform>(seed, display.window());
    if (options.language) platform->SetLanguage(*options.language);
    platform->SetDisplaySize(display.pixelWidth(), display.pixelHeight());

    engine::Engine engine({.resourceRoot = options.resourceRoot.empty() ? VELMORA_DEFAULT_RESOURCES : options.resourceRoot,
                           .dataDir = dataDir,
                           .seed = seed,
                           .headless = options.headless},
                          std::move(platform));
    engine.time().targetFrameRate = 90;

    engine.AddInputHook([&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) engine.platform().Quit();
            if (event.type == SDL_KEYDOWN && !event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                engine.input().PressKey(engine::KeyCode::Escape);
        }
    });
    bool shotFailed = false;
    engine.AddRenderHook([&] {
        display.Clear({0x1b, 0x1d, 0x2a, 0xff});
        const bool last = options.frames >= 0 && engine.time().frameCount == options.frames;
        if (last && !options.shot.empty()) {
            std::string error;
            if (!display.SavePng(options.shot, &error)) {
                engine::Log::Error("Cannot write " + options.shot.string() + ": " + error);
                shotFailed = true;
            }
        }
        display.Present();
    });

    engine::Log::Info("Velmora started (" + std::string(options.headless ? "headless" : "window") + ")");
    engine.Run(options.frames);
    engine.prefs().Flush();
    return shotFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    game::Options options;
    if (auto error = game::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::cerr << "velmora: " << *error << "\n" << game::OptionsHelp();
        return 2;
    }
    if (options.help) {
        std::cout << game::OptionsHelp();
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("velmora: ") + e.what());
        return 1;
    }
}
