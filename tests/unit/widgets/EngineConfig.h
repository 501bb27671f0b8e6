#pragma once
#include "engine/core/Engine.h"

namespace widget_test {

// A headless engine on the shipped resources.
inline engine::EngineConfig ShippedResources() {
    engine::EngineConfig config;
    config.resourceRoot = VELMORA_RESOURCES;
    return config;
}

}  // namespace widget_test
