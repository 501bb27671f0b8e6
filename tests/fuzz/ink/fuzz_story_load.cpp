// Fuzzes the story loader (and a short play of whatever loads).
#include "FuzzPlay.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view json(reinterpret_cast<const char*>(data), size);
    try {
        ink::Story story(json);
        story.globalTags();
        fuzzink::Play(story, 20);
    } catch (const ink::StoryError&) {
    }
    return 0;
}
