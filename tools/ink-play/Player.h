#pragma once
// Runs ink-play operations on a story and collects the transcript.
#include "Script.h"

#include "ink/Story.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace inkplay {

class Player {
public:
    Player(std::string storyJson, std::string& out);
    ink::Story& story() { return *story_; }
    // Runs one operation; runtime exceptions propagate to the caller, which counts them.
    void Run(const Operation& op);
    void countException() { ++errors_; }

    // How ink-play prints a value: ints in decimal, floats as "%.7g", lists in their text form,
    // divert targets as "-> path", an undefined variable as "null".
    static std::string Format(const ink::Value& v);

private:
    std::unique_ptr<ink::Story> makeStory();
    void print(const std::string& line) { out_ += line; out_ += '\n'; }
    void registerObserver(const std::string& name);
    void continueOnce();
    void continueAll();
    size_t printChoices();
    void choose(int64_t index);
    void play(int64_t seed, int64_t steps);
    void load();

    std::string storyJson_;
    std::string& out_;
    std::unique_ptr<ink::Story> story_;
    int errors_ = 0, warnings_ = 0;
    std::vector<std::string> observed_;
    std::optional<std::string> savedState_;
};

} // namespace inkplay
