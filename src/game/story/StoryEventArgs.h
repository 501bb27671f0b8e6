#pragma once
// The payloads of the story manager's three events, set once by their constructors.
#include "game/base/Enums.h"
#include "game/story/MessageNode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A waiting line's story variables have all become true; the line is now Normal.
class WaitingCompleteEventArgs {
public:
    explicit WaitingCompleteEventArgs(MessageNodePtr msgNode) : message_(std::move(msgNode)) {}
    const MessageNodePtr& Message() const { return message_; }

private:
    MessageNodePtr message_;
};

// A watched story variable changed. Exactly one of the two values is present.
class GlobalVarChangedEventArgs {
public:
    GlobalVarChangedEventArgs(TriggerType type, std::int32_t triggerid, std::string varname,
                              std::optional<std::int32_t> intval, std::optional<bool> boolval)
        : type_(type), triggerID_(triggerid), variableName_(std::move(varname)), intVarVal_(intval),
          boolVarVal_(boolval) {}
    TriggerType Type() const { return type_; }
    std::int32_t TriggerID() const { return triggerID_; }
    const std::string& VariableName() const { return variableName_; }
    std::optional<std::int32_t> IntVarVal() const { return intVarVal_; }
    std::optional<bool> BoolVarVal() const { return boolVarVal_; }

private:
    TriggerType type_;
    std::int32_t triggerID_;
    std::string variableName_;
    std::optional<std::int32_t> intVarVal_;
    std::optional<bool> boolVarVal_;
};

// A watched boolean whose name begins with "Achievement_" became true.
class AchievementEventArgs {
public:
    explicit AchievementEventArgs(std::string achievementName) : achievementName_(std::move(achievementName)) {}
    const std::string& AchievementName() const { return achievementName_; }

private:
    std::string achievementName_;
};

}  // namespace game
