#pragma once
// The story test console: a writer drives one compiled story by hand, a command a line. One group
// of commands goes through the story manager exactly as the game does (init, start, continue,
// choose, save, load, set-test-var); the other drives a story object of the console's own and
// shows what the runtime yields (next, choices, random, flow-a, flow-b, flow-default, flow,
// flows). Every message goes to the engine's log. A bad command or argument is one line of
// error and changes nothing; the console never stops on one. The managers are those of the game
// session the console runs in.
#include "ink/Story.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class GameSession;
}

namespace storyconsole {

class StoryConsole {
public:
    static inline const std::string RecordKey = "TestInkRecord";
    // The flow `continue` goes on with when it is given none (not the default flow).
    static inline const std::string UnnamedFlow = "CONSOLE_FLOW";

    // `storyJson` is the compiled story, `storyName` names it in messages; `seed` drives `random`.
    StoryConsole(game::GameSession& session, std::string storyJson, std::string storyName, std::uint32_t seed);
    ~StoryConsole();

    // Runs one command line; false after `quit`. Blank lines and lines starting with '#' do nothing.
    bool Run(std::string_view line);
    static std::string Help();

    // The names of the commands, for completion.
    static std::vector<std::string> CommandNames();

private:
    void Say(const std::string& text) const;
    void Refuse(const std::string& text) const;

    // first group
    void InitWithInkManager();
    void StartFromHeadWithInkManager();
    void ContinueWithInkManager(const std::string& flow);
    void SelectChoiceWithInkManager(const std::string& index);
    void SaveWithInkManager();
    void LoadWithInkManager();
    void SetVarTrue();
    bool ManagerReady() const;

    // second group
    void ContinuePressed();
    void CheckChoices();
    void RandomSelect();
    void SwitchFlow(const std::string& flow, bool* first);
    void SwitchDefaultFlow();
    void FlowReport();

    game::GameSession& session_;
    std::string storyJson_;
    std::string storyName_;
    std::unique_ptr<ink::Story> story;  // the console's own
    bool firstA = true, firstB = true;
    std::vector<std::string> enteredFlows_;  // flows of `flow NAME` entered once
    std::mt19937 random_;
    bool managerInitialized_ = false;
};

}  // namespace storyconsole
