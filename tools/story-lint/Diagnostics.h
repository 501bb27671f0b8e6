#pragma once
// What the linter found: one entry per fault, with the place in the compiler form
// "file:line:column: rule: message", so an editor jumps there.
#include <filesystem>
#include <string>
#include <vector>

namespace lint {

enum class Severity { Error, Warning };

struct Diagnostic {
    std::string file;  // as shown: relative to the working folder when under it
    int line = 1;      // 1-based; 1 when the fault is not in one line (a whole file)
    int column = 1;    // 1-based
    std::string rule;
    std::string message;
    Severity severity = Severity::Error;
};

class Diagnostics {
public:
    void Error(const std::filesystem::path& file, int line, int column, std::string rule, std::string message);
    void Warning(const std::filesystem::path& file, int line, int column, std::string rule, std::string message);

    const std::vector<Diagnostic>& entries() const { return entries_; }
    bool HasErrors() const;
    // In file, line and column order (the order of finding for ties).
    void Sort();

    // "file:line:column: rule: message" lines ("warning: " before a warning's message).
    std::string Text() const;
    // A JSON array of {"file","line","column","rule","severity","message"}.
    std::string Json() const;

private:
    std::vector<Diagnostic> entries_;
};

// The path as shown in messages: relative to the working folder when it lies under it.
std::string ShownPath(const std::filesystem::path& file);

}  // namespace lint
