#pragma once
#include "engine/core/Engine.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace widget_test {

// A headless engine on the shipped resources, with an empty data folder of its own (so no test
// finds another's saved game).
inline engine::EngineConfig ShippedResources() {
    static int made = 0;
    engine::EngineConfig config;
    config.resourceRoot = VELMORA_RESOURCES;
    config.dataDir = std::filesystem::temp_directory_path() /
                     ("velmora-widgets-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(config.dataDir);
    std::filesystem::create_directories(config.dataDir);
    return config;
}

}  // namespace widget_test
