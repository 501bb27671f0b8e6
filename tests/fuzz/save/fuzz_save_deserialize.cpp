// Fuzzes the decoding of a saved progress. The input is taken as the bytes of a progress message
// (and decoded through its Base64 text, as the game reads "Save") and as a text of its own. A
// progress that decodes must be written back the same by both writers and read again.
#include "game/save/Base64.h"
#include "game/save/SaveFormat.h"
#include "game/save/SaveSystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fuzz_save_deserialize: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::optional<game::GameData> progress = game::SaveSystem::DeserializeSaveData(game::Base64::Encode(input));
    const game::SaveFormat::ReadResult direct = game::SaveFormat::ReadBytes(input);
    if (progress.has_value() != direct.data.has_value()) Fault("the text and the bytes decode differently");
    if (!direct.data && direct.error.empty()) Fault("no progress and no reason");
    if (progress) {
        const std::string fast = game::SaveFormat::WriteBytes(*progress);
        if (fast != game::SaveFormat::WriteBytesThroughMessages(*progress)) Fault("the two writers differ");
        const game::SaveFormat::ReadResult again = game::SaveFormat::ReadBytes(fast);
        if (!again.data) Fault("a written progress does not read back");
    }

    // The input as a text: mostly not Base64, which must read as no progress, never crash.
    (void)game::SaveSystem::DeserializeSaveData(input);
    return 0;
}
