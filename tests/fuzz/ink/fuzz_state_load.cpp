// Fuzzes the state loader against a fixed story (and plays on from any state it accepts).
#include "FuzzPlay.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string readStory() {
    std::ifstream in(std::string(INK_FIXTURES) + "/basics.json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string storyJson = readStory();
    ink::Story story(storyJson);
    try {
        story.state().LoadJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ink::StoryError&) {
        return 0;
    }
    fuzzink::Play(story, 10);
    return 0;
}
