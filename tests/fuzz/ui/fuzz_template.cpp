// Reads the input as a screen template and builds it. A broken template must end in a
// TemplateError (or a logged error and no object); a crash or a sanitizer report is a fault.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace {

struct World {
    engine::Engine engine{engine::EngineConfig{
        .resourceRoot = VELMORA_RESOURCES,
        .dataDir = std::filesystem::temp_directory_path() / ("velmora-fuzz-template-" + std::to_string(::getpid())),
        .headless = true}};
    engine::ui::UiSystem ui{engine.resources(), {}};
    engine::ui::Canvas& canvas = ui.CreateCanvas(engine.scene(), "Canvas");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World* world = [] {
        engine::Log::SetConsole(false);
        return new World();
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::ui::Template t = engine::ui::TemplateFactory::Parse("Fuzz", "UIComponent/Fuzz.json", text);
        engine::Object& holder = world->canvas.gameObject().AddChild("Holder");
        (void)world->ui.templates().Instantiate(t, holder);
        holder.Destroy();
        world->engine.RunFrame();  // lays out, draws nothing, and removes the destroyed objects
    } catch (const engine::ui::TemplateError&) {
    }
    return 0;
}
