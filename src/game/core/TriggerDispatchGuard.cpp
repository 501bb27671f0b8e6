/*
 * Keeps active events as a stack: a scope pushes its entry and pops it when it ends, so scopes
 * must end in reverse order.
 */
#include "game/core/TriggerDispatchGuard.h"

namespace game {

TriggerDispatchGuard::Scope::Scope(TriggerDispatchGuard& guard, TriggerType type, std::int32_t id) : guard_(guard) {
    guard_.active_.push_back({type, id, 0});
}

TriggerDispatchGuard::Scope::~Scope() { guard_.active_.pop_back(); }

void TriggerDispatchGuard::Scope::SetRule(std::int32_t ruleID) { guard_.active_.back().ruleID = ruleID; }

bool TriggerDispatchGuard::IsDispatching(TriggerType type, std::int32_t id) const {
    for (const Active& a : active_) {
        if (a.type == type && a.id == id) return true;
    }
    return false;
}

// Skips entries until the given event, then joins the rule ids from there on. An event that is not
// active gives an empty text.
std::string TriggerDispatchGuard::RuleChain(TriggerType type, std::int32_t id) const {
    std::string chain;
    bool inCycle = false;
    for (const Active& a : active_) {
        if (!inCycle && a.type == type && a.id == id) inCycle = true;
        if (!inCycle || a.ruleID == 0) continue;
        if (!chain.empty()) chain += " -> ";
        chain += std::to_string(a.ruleID);
    }
    return chain;
}

}  // namespace game
