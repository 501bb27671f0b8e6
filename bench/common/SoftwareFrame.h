#pragma once
// The frame of the UI benchmarks: an engine on the shipped resources (its own, or a game session's),
// the UI toolkit drawing at 540 x 960 with the software renderer into an off-screen surface, and
// the UI's frame steps hooked into the engine with layout and render timed apart (what is left of a
// frame is the update).
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

struct SoftwareFrame {
    // `dataFolder`: the data folder's name under the temporary folder; `clear`: the background.
    SoftwareFrame(const std::string& dataFolder, SDL_Color clear)
        : ownEngine(std::make_unique<engine::Engine>(
              engine::EngineConfig{.resourceRoot = VELMORA_RESOURCES, .dataDir = std::filesystem::temp_directory_path() / dataFolder})) {
        Attach(*ownEngine, clear);
    }
    // On an engine that lives longer than the frame (a game session's).
    SoftwareFrame(engine::Engine& running, SDL_Color clear) { Attach(running, clear); }
    ~SoftwareFrame() {
        ui.reset();
        ownEngine.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Engine> ownEngine;
    engine::Engine* engine = nullptr;
    std::unique_ptr<engine::ui::UiSystem> ui;
    Clock::duration layout{}, render{};

private:
    void Attach(engine::Engine& running, SDL_Color clear) {
        engine = &running;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        ui = std::make_unique<engine::ui::UiSystem>(engine->resources(), engine::ui::UiConfig{.renderer = renderer});
        ui->SetScreenSize(540, 960);
        engine->AddInputHook([this] { ui->InputStep(engine->scene()); });
        engine->AddLayoutHook([this] {
            const auto t0 = Clock::now();
            ui->LayoutStep(engine->scene());
            layout += Clock::now() - t0;
        });
        engine->AddRenderHook([this, clear] {
            const auto t0 = Clock::now();
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderClear(renderer);
            ui->RenderStep(engine->scene());
            render += Clock::now() - t0;
        });
    }
};

}  // namespace bench
