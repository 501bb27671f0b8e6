#pragma once
// The ink-play script: one operation a line; blank lines and "//" lines are skipped.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ink/Value.h"

namespace inkplay {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OpKind { Continue, All, Choices, Choose, Goto, Flow, DefaultFlow, Flows, IsDefault, Get, Set, Observe, GlobalTags, Save, Load, Play, Errors };

struct Operation {
    OpKind kind;
    std::string line;  // the script line, for messages
    std::string text;  // path, flow name or variable name
    ink::Value value;  // for set
    int64_t a = 0, b = 0; // choice index; play seed and steps
};

// Throws ScriptError naming "file:line" and the fault.
std::vector<Operation> ParseScript(const std::string& text, const std::string& fileName);

} // namespace inkplay
