#pragma once
#include <stdexcept>
#include <string>

namespace ink {

// Thrown for input the runtime cannot use (a malformed story or state, an unsupported
// version, an unknown path) and for calls the story cannot serve right now (a choice index
// out of range, continuing a story that cannot continue). The message names the place.
class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ErrorType { Warning, Error };

} // namespace ink
