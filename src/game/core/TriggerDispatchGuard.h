#pragma once
// Keeps track of the trigger events being dispatched, so that a chain of trigger rules that leads
// back to an event still being dispatched (a cycle in the Trigger table) is found and skipped
// instead of recursing without end.
#include "game/base/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class TriggerDispatchGuard {
public:
    // Marks an event as being dispatched for the scope's lifetime.
    class Scope {
    public:
        Scope(TriggerDispatchGuard& guard, TriggerType type, std::int32_t id);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // The rule of this event whose action runs now.
        void SetRule(std::int32_t ruleID);

    private:
        TriggerDispatchGuard& guard_;
    };

    bool IsDispatching(TriggerType type, std::int32_t id) const;
    // The ids of the rules that led from the dispatch of (type, id) to where dispatching stands now,
    // in the order they fired, as "19000001 -> 19000002".
    std::string RuleChain(TriggerType type, std::int32_t id) const;
    std::size_t depth() const { return active_.size(); }

private:
    struct Active {
        TriggerType type;
        std::int32_t id;
        std::int32_t ruleID;  // 0 until a rule of this event runs
    };
    std::vector<Active> active_;
};

}  // namespace game
