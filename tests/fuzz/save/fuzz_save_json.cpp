// Fuzzes the reading of a progress in JSON (what savetool encode reads). Any text either gives a
// progress or a reason; a progress read must be written as JSON and read back.
#include "game/save/SaveJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::GameData progress;
    std::string error;
    if (!game::SaveJson::FromJson(text, progress, error)) {
        if (error.empty()) {
            std::fprintf(stderr, "fuzz_save_json: no progress and no reason\n");
            std::abort();
        }
        return 0;
    }
    const game::SaveJson::JsonResult json = game::SaveJson::ToJson(progress);
    game::GameData again;
    if (!json.ok || !game::SaveJson::FromJson(json.text, again, error)) {
        std::fprintf(stderr, "fuzz_save_json: a progress read does not read back: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
