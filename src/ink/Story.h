#pragma once
// ink::Story: plays a compiled ink story (the JSON that the ink compilers write).
//
//   ink::Story story(jsonText);          // throws ink::StoryError on bad input
//   story.onError([](const std::string& msg, ink::ErrorType t) { ... });
//   while (story.canContinue()) { story.Continue(); use(story.currentText(), story.currentTags()); }
//   for (auto& c : story.currentChoices()) ...; story.ChooseChoiceIndex(0);
//   std::string saved = story.state().ToJson(); ... story.state().LoadJson(saved);
//
// Story errors met while continuing (a bad divert, a missing return, division by zero) go
// to the error callback and stop the current flow; without a callback they are thrown as
// ink::StoryError after the continue step. The runtime is single-threaded.
#include "ink/StoryError.h"
#include "ink/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

namespace detail { class Runtime; }

struct Choice {
    std::string text;
    int index = 0;
    std::vector<std::string> tags;
    std::string targetPath;
};

class Story;

// Global variables of the running story.
class VariablesState {
public:
    // Null when the story declares no such variable.
    Value Get(std::string_view name) const;
    // Throws StoryError when the story declares no such variable.
    void Set(std::string_view name, const Value& value);
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    friend class Story;
    explicit VariablesState(detail::Runtime* rt) : rt_(rt) {}
    detail::Runtime* rt_;
};

// The whole changeable state: every flow, variables, visit counts, the random seed.
class StoryState {
public:
    std::string ToJson() const;
    // Throws StoryError (naming the entry) when the text is not a state of this story;
    // the story keeps its previous state in that case.
    void LoadJson(std::string_view json);

private:
    friend class Story;
    explicit StoryState(detail::Runtime* rt) : rt_(rt) {}
    detail::Runtime* rt_;
};

class Story {
public:
    using ErrorHandler = std::function<void(const std::string& message, ErrorType type)>;
    using VariableObserver = std::function<void(const std::string& name, const Value& value)>;
    using ExternalFunction = std::function<Value(const std::vector<Value>& args)>;

    // Loads compiled story JSON (inkVersion 18 to 21; a UTF-8 byte-order mark is skipped).
    explicit Story(std::string_view json);
    ~Story();
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    bool canContinue() const;
    // Runs to the end of the next line and returns it (with its final newline).
    const std::string& Continue();
    std::string ContinueMaximally();
    const std::string& currentText();
    const std::vector<std::string>& currentTags();
    const std::vector<Choice>& currentChoices();
    void ChooseChoiceIndex(int index);
    void ChoosePathString(std::string_view path, bool resetCallstack = true);

    VariablesState& variablesState() { return variables_; }
    StoryState& state() { return state_; }

    void ObserveVariable(const std::string& name, VariableObserver observer);
    void RemoveVariableObserver(const std::string& name);
    void BindExternalFunction(const std::string& name, ExternalFunction fn, bool lookaheadSafe = false);
    void UnbindExternalFunction(const std::string& name);
    // When an EXTERNAL function has no binding, run the ink function of the same name.
    void SetAllowExternalFunctionFallbacks(bool allow);

    void SwitchFlow(const std::string& name);
    void SwitchToDefaultFlow();
    void RemoveFlow(const std::string& name);
    std::string currentFlowName() const;
    bool currentFlowIsDefaultFlow() const;
    // The flows other than the default one (as the reference runtime lists them).
    std::vector<std::string> aliveFlowNames() const;
    // Every flow that exists, the default flow included, in the order they were made.
    std::vector<std::string> activeFlowNames() const;

    std::vector<std::string> globalTags();
    std::vector<std::string> TagsForContentAtPath(std::string_view path);

    void onError(ErrorHandler handler);
    void ResetState();

private:
    std::unique_ptr<detail::Runtime> rt_;
    VariablesState variables_;
    StoryState state_;
};

} // namespace ink
