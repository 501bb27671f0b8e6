#pragma once
// The frame of the UI benchmarks: the engine on the shipped resources, the UI toolkit drawing at
// 540 x 960 with the software renderer into an off-screen surface, and the UI's frame steps hooked
// into the engine with layout and render timed apart (what is left of a frame is the update).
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
    SoftwareFrame(const std::string& dataFolder, SDL_Color clear) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        engine = std::make_unique<engine::Engine>(
            engine::EngineConfig{.resourceRoot = VELMORA_RESOURCES, .dataDir = std::filesystem::temp_directory_path() / dataFolder});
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
    ~SoftwareFrame() {
        ui.reset();
        engine.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ui::UiSystem> ui;
    Clock::duration layout{}, render{};
};

}  // namespace bench
