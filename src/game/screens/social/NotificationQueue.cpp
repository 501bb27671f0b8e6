/*
 * Times the push banner with two countdowns, the head entry's delay and the last banner's
 * remaining show time, and releases an entry once both have run out.
 */
#include "game/screens/social/NotificationQueue.h"

namespace game {

NotificationQueue::Entry NotificationQueue::Step(float dt, std::vector<Entry>& notifications, const std::function<float()>& drawDelay) {
    if (!isSetDelay && !NotificationMessage.empty()) {
        DelayTimer = NotificationMessage.front().second;
        isSetDelay = true;
    }
    DelayTimer -= dt;
    Entry pushed;
    if (!NotificationMessage.empty()) {
        if (DelayTimer <= 0 && WaitForAnimation <= 0) {
            pushed = NotificationMessage.front().first;
            NotificationMessage.pop_front();
            WaitForAnimation = kShowSeconds;
        }
    } else {
        for (const Entry& n : notifications) {
            if (!n || !n->IsNew) continue;
            // Clearing the flag keeps the entry from being queued twice.
            n->IsNew = false;
            NotificationMessage.emplace_back(n, drawDelay ? drawDelay() : kMinDelay);
        }
    }
    WaitForAnimation -= dt;
    // The next delay is loaded only after this, so an entry with a 1 s delay follows the previous
    // banner by about 3.5 s.
    if (WaitForAnimation <= 0 && DelayTimer <= 0) isSetDelay = false;
    return pushed;
}

}  // namespace game
