/*
 * Reads console input one line at a time, through the line editor at a terminal when it is built
 * in and through fgetc otherwise. The constructor picks the mode once, and Next follows it until
 * the input ends.
 */
#include "LineReader.h"

#include <unistd.h>

#if VELMORA_HAVE_READLINE
#include <editline/readline.h>

#include <cstdlib>
#include <cstring>
#endif

namespace storyconsole {

namespace {
constexpr const char* kPrompt = "story> ";

#if VELMORA_HAVE_READLINE
std::vector<std::string> gCompletions;  // the line editor's completion callback takes no context

// The editor calls this repeatedly for one word, with state 0 on the first call, and the static
// index remembers where to go on. It frees each returned string itself, hence strdup.
char* NextCompletion(const char* text, int state) {
    static std::size_t i = 0;
    if (state == 0) i = 0;
    const std::size_t n = std::strlen(text);
    while (i < gCompletions.size()) {
        const std::string& c = gCompletions[i++];
        if (c.compare(0, n, text) == 0) return strdup(c.c_str());
    }
    return nullptr;
}

char** Complete(const char* text, int start, int) {
    // Stops the editor from falling back to file names when no command matches.
    rl_attempted_completion_over = 1;
    return start == 0 ? rl_completion_matches(text, NextCompletion) : nullptr;
}
#endif
}  // namespace

LineReader::LineReader(std::FILE* file, std::vector<std::string> completions) : file_(file ? file : stdin) {
    interactive_ = !file && isatty(fileno(stdin));
#if VELMORA_HAVE_READLINE
    if (interactive_) {
        gCompletions = std::move(completions);
        rl_attempted_completion_function = Complete;
    }
#else
    (void)completions;
#endif
}

LineReader::~LineReader() = default;

std::optional<std::string> LineReader::Next() {
#if VELMORA_HAVE_READLINE
    if (interactive_) {
        char* raw = readline(kPrompt);
        if (!raw) return std::nullopt;
        std::string line(raw);
        if (!line.empty()) add_history(raw);
        std::free(raw);
        return line;
    }
#endif
    if (interactive_) {
        std::fputs(kPrompt, stdout);
        // The prompt has no line break, so it needs a flush to show before the read.
        std::fflush(stdout);
    }
    std::string line;
    int c = 0;
    while ((c = std::fgetc(file_)) != EOF && c != '\n') line += static_cast<char>(c);
    // A last line without a line break is still returned; the end is reported on the next call.
    if (c == EOF && line.empty()) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace storyconsole
