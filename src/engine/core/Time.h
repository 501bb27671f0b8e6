#pragma once
// Frame time. In a window the frame time is the real time between frames; in headless runs it is a
// fixed step (1/90 s), so a scripted run is the same every time.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0.0f;          // scaled time of the last frame, seconds
    float unscaledDeltaTime = 0.0f;  // real (or fixed-step) time of the last frame, seconds
    float timeScale = 1.0f;
    double time = 0.0;               // sum of deltaTime
    double realtime = 0.0;           // sum of unscaledDeltaTime
    std::int64_t frameCount = 0;     // frames run so far
    int targetFrameRate = -1;        // frames per second asked for; -1 = as fast as the display allows
};

}  // namespace engine
