#pragma once
// The push banner's timing: new notifications are collected while nothing is waiting, each with a
// random delay of 0.5 to 3 s; the head of the queue is pushed once its delay has run out and the
// banner before it has been on screen for 2.5 s. Entries created during a run of banners wait
// until the run is over.
#include "game/data/NotificationData.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class NotificationQueue {
public:
    static constexpr float kMinDelay = 0.5f;
    static constexpr float kMaxDelay = 3.0f;
    static constexpr float kShowSeconds = 2.5f;

    using Entry = std::shared_ptr<NotificationData>;
    std::deque<std::pair<Entry, float>> NotificationMessage;  // oldest first, with its delay
    float DelayTimer = 0;
    bool isSetDelay = false;
    float WaitForAnimation = 0;

    // One frame of `dt` seconds over the progress's notifications; `drawDelay` gives a delay in
    // kMinDelay..kMaxDelay. Returns the entry to push in this frame, if any.
    Entry Step(float dt, std::vector<Entry>& notifications, const std::function<float()>& drawDelay);
};

}  // namespace game
