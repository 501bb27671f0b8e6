// velmora: the game. Opens a window (or runs headless), starts the engine and runs frames.
#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PlayScript.h"
#include "engine/ui/UiSystem.h"
#include "game/app/GameApp.h"
#include "game/app/Options.h"
#include "game/core/PlayerController.h"
#include "game/core/GameSession.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <iostream>

#ifndef VELMORA_DEFAULT_RESOURCES
// Taken when the build defines no path. It is relative, so it depends on the working directory,
// and Run uses it only while options.resourceRoot is empty.
#define VELMORA_DEFAULT_RESOURCES "resources"
#endif

namespace {

// The widest shape the screens are laid out for: a tablet held upright (3:4).
constexpr float kWidestPhone = 3.0f / 4.0f;

// SDL allocates the returned string, so it is copied into the path before SDL_free. When SDL has
// no folder to give, the result is ".velmora" under the working directory.
std::filesystem::path DefaultDataDir() {
    char* path = SDL_GetPrefPath("Velmora", "Velmora");
    std::filesystem::path out = path ? path : ".velmora";
    SDL_free(path);
    return out;
}

// Ties SDL's lifetime to a scope. Run declares it first, so SDL_Quit comes after the window, the
// audio and the session are destroyed, also when an exception unwinds.
struct SdlSession {
    SdlSession() {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    }
    ~SdlSession() { SDL_Quit(); }
    // A copy would call SDL_Quit a second time.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// Builds everything as locals, hooks it into the engine's frame and returns the exit code. The
// declaration order matters: locals die in reverse, and the hooks hold references to them, so no
// frame may run once this returns.
int Run(const game::Options& options) {
    SdlSession sdl;
    const auto dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // The folder must exist before the log and the analytics file are opened in it.
    std::filesystem::create_directories(dataDir);
    engine::Log::OpenFile(dataDir / "velmora.log");
    engine::JsonLinesAnalyticsSink analytics(dataDir / "analytics.jsonl");
    engine::ScopedAnalyticsSink analyticsInstalled(analytics);

    engine::Display display({.headless = options.headless, .width = options.width, .height = options.height});
    // A given seed wins in both modes. Without one, a headless run takes 1 and so repeats itself,
    // while a window mixes in the milliseconds since SDL started.
    const std::uint32_t seed = options.seed.value_or(options.headless ? 1u : static_cast<std::uint32_t>(SDL_GetTicks64() ^ 0x9e3779b9u));
    std::unique_ptr<engine::Platform> platform =
        options.headless ? std::make_unique<engine::Platform>(seed) : std::make_unique<engine::SdlPlatform>(seed, display.window());
    platform->SetDisplaySize(display.pixelWidth(), display.pixelHeight());

    // Declared before the session, so the sound sources of the scene go before their backend.
    std::unique_ptr<engine::audio::AudioBackend> audio;
    // `platform` is moved from here and empty afterwards; later code reaches it through
    // engine.platform().
    game::GameSession session({.resourceRoot = options.resourceRoot.empty() ? VELMORA_DEFAULT_RESOURCES : options.resourceRoot,
                               .dataDir = dataDir,
                               .seed = seed,
                               .headless = options.headless,
                               .language = options.language,
                               .platform = std::move(platform)});
    engine::Engine& engine = session.engine();
    engine.time().targetFrameRate = 90;

    // Sound: the mixer in a window, the null backend (which keeps clip time) headless or without a device.
    audio = std::make_unique<engine::audio::NullAudioBackend>(engine.time());
    if (!options.headless) {
        auto mixer = std::make_unique<engine::audio::MixerAudioBackend>();
        std::string error;
        // The mixer replaces the null backend only once its device is open, so `audio` holds a
        // backend either way. The UI takes the raw pointer below, so `audio` must not be replaced
        // after that.
        if (mixer->Open(&error)) {
            audio = std::move(mixer);
        } else {
            engine::Log::Warning("No audio device (" + error + "): sound is off");
        }
    }

    // The UI: one canvas for the screens, fitted to the display. A window wider than the widest
    // phone shape the screens are laid out for (3:4) shows the phone centred on a plain backdrop;
    // the game sees the phone's area as its display.
    engine::ui::UiSystem ui(engine.resources(), {.renderer = display.renderer(), .language = engine.platform().Language(), .audio = audio.get()});
    // The default 540 by 960 window has an aspect of 0.5625, under 0.75, and is used whole. A 1200
    // by 960 window gets a phone area 720 wide.
    ui.SetWidestAspect(kWidestPhone);
    // Null until the canvas exists, because fitScreen has to run once before it: the canvas is
    // fitted from the area computed there.
    engine::ui::Canvas* screens = nullptr;
    auto fitScreen = [&] {
        int ww = 0, wh = 0;
        // Window size and pixel size differ on high-density displays, so the UI gets both. Without
        // a window the size stays 0 by 0.
        if (display.window()) SDL_GetWindowSize(display.window(), &ww, &wh);
        ui.SetScreenSize(display.pixelWidth(), display.pixelHeight(), ww, wh);
        const engine::Vec2 phone = ui.areaPixels();
        // Replaces the full display size set at the start.
        engine.platform().SetDisplaySize(int(phone.x), int(phone.y));
        // a resized window is fitted again, by the rule the screens apply at the start
        if (screens) screens->matchWidthOrHeight = engine::ui::Canvas::FittedMatch(phone.x, phone.y, 0.0f);
    };
    fitScreen();
    ui.SetClearColor(0x1b, 0x1d, 0x2a);
    engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
    canvas.matchWidthOrHeight = engine::ui::Canvas::FittedMatch(ui.areaPixels().x, ui.areaPixels().y, 0.0f);
    screens = &canvas;
    // The game on the canvas; with --show only the template is shown (a preview).
    game::GameApp::RegisterTypes(ui.templates());
    game::GameApp app(session, ui, canvas);
    // A preview constructs the app but does not start it; a template that cannot be instantiated
    // ends the run with exit code 1.
    if (options.show.empty()) app.Start(options.debug);
    if (!options.show.empty() && !ui.templates().Instantiate(options.show, canvas.gameObject())) return 1;

    // Stays null without a script, so each use below tests it first.
    std::unique_ptr<engine::ui::PlayScriptRunner> runner;
    if (!options.script.empty()) {
        engine::ui::PlayScriptRunner::Hooks hooks;
        hooks.shot = [&](const std::filesystem::path& file) -> std::optional<std::string> {
            std::string error;
            if (display.SavePng(file, &error)) return std::nullopt;
            return "cannot write " + file.string() + ": " + error;
        };
        hooks.dump = game::GameApp::Dump;
        hooks.open = game::GameApp::Open;
        runner = std::make_unique<engine::ui::PlayScriptRunner>(engine::ui::PlayScript::Load(options.script), ui, engine.scene(),
                                                                engine.time(), std::move(hooks), options.shotsDir);
    }

    // Collects failures that do not stop the run (a PNG, the script, the CSV) and turns them into
    // exit code 1 at the end.
    bool shotFailed = false;
    engine.AddInputHook([&] {
        SDL_Event event;
        bool reload = false;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) engine.platform().Quit();
            // Key repeats are ignored and the reload is only noted here. It happens after the UI's
            // input step, once per frame however many presses were queued.
            if (options.debug && event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F5)
                reload = true;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitScreen();
            // SDL sends these when render targets or textures have lost their contents.
            if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) display.Invalidate();
            ui.HandleEvent(event);
        }
        if (runner) runner->BeginFrame();  // queues the script's taps before the UI dispatches input
        ui.InputStep(engine.scene());
        if (ui.events().backKeyDown()) engine.input().PressKey(engine::KeyCode::Escape);
        if (reload) {
            if (auto* player = engine.scene().FindObjectOfType<game::PlayerController>()) player->ReloadContent();
        }
        engine.input().AddText(ui.events().typedText());
    });
    engine.AddLayoutHook([&] { ui.LayoutStep(engine.scene()); });
    // Both shots are taken between drawing and Present, since SDL leaves the back buffer undefined
    // after presenting.
    engine.AddRenderHook([&] {
        ui.RenderStep(engine.scene(), display.BeginFrame());
        if (runner) runner->AfterRender();  // the script's shot, before presenting
        // Needs a frame limit: with -1 no frame counts as the last, and with 10 it is the one
        // whose frameCount is 10.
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

    // Declared outside the condition because the engine keeps a pointer to it while running; it is
    // detached before the summary is read.
    engine::FrameStats frameStats;
    if (options.frameStats) engine.SetFrameStats(&frameStats, game::GameApp::TopScreenName);

    engine::Log::Info("Velmora started (" + std::string(options.headless ? "headless" : "window") + ")");
    // The callback returns true to go on, so a script that finishes ends the run before the frame
    // limit.
    engine.Run(options.frames, [&] { return !runner || !runner->finished(); });
    if (runner && runner->failed()) shotFailed = true;
    if (options.frameStats) {
        engine.SetFrameStats(nullptr);
        std::cout << frameStats.Summary();
        if (!options.frameStatsFile.empty() && !frameStats.WriteCsv(options.frameStatsFile)) {
            engine::Log::Error("Cannot write " + options.frameStatsFile.string());
            shotFailed = true;
        }
    }
    engine.prefs().Flush();
    return shotFailed ? 1 : 0;
}

}  // namespace

// Exit codes: 0 for success or help, 1 for a failed run, 2 for a bad command line.
int main(int argc, char** argv) {
    game::Options options;
    if (auto error = game::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::cerr << "velmora: " << *error << "\n" << game::OptionsHelp();
        return 2;
    }
    // Answered before Run, so asking for help starts no SDL and creates no data folder.
    if (options.help) {
        std::cout << game::OptionsHelp() << "\nsteps of a play script (--script):\n" << engine::ui::PlayScriptRunner::CommandsHelp();
        return 0;
    }
    try {
        return Run(options);
    } catch (const engine::ui::PlayScriptError& e) {
        // Unwinding has already destroyed Run's locals, SDL session included, when either handler
        // logs.
        engine::Log::Error(e.what());
        return 1;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("velmora: ") + e.what());
        return 1;
    }
}
