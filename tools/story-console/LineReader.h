#pragma once
// The console's input: lines typed at a terminal (with line editing, history and command
// completion where libedit is there), or read from a file or standard input for a replay.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace storyconsole {

class LineReader {
public:
    // From `file`; standard input when it is null. A terminal gets a prompt and line editing.
    LineReader(std::FILE* file, std::vector<std::string> completions);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line break; nothing at the end of the input.
    std::optional<std::string> Next();
    bool interactive() const { return interactive_; }

private:
    std::FILE* file_;
    bool interactive_ = false;
};

}  // namespace storyconsole
