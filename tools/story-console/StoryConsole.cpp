/*
 * Runs console commands over two separate stories: the one held by the session's story manager and
 * the console's own, both built from the same JSON. Run takes one line, finds its first word in
 * kCommands, checks the argument count against that table and calls the matching method. The
 * manager commands need a successful init, which ManagerReady checks; the others use the console's
 * own story and refuse when it failed to load. Results go to the engine log through Say and
 * refusals through Refuse.
 */
#include "StoryConsole.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSession.h"
#include "game/save/StoryMapping.h"
#include "game/story/InkManager.h"
#include "game/story/MessageNode.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace storyconsole {

namespace {

using game::InkManager;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of nothing but white space has no first character to cut from, so it gives an empty
    // string.
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

std::string Describe(const game::MessageNode& n) {
    return fmt::format("node {} in room {}: {} by {}, text {}, flow {}, status {}, {} choice(s)", n.NodeID, n.ChatRoomID,
                       game::NodeTypeName(n.NodeType), n.UserID, n.TID, n.FlowName.value_or(""), static_cast<int>(n.NodeStatus),
                       n.FollowingChoices.size());
}

// One row of the command table. The args text is more than help: Run reads its first character to
// decide how many words the command accepts.
struct Command {
    const char* name;
    const char* args;
    const char* does;
};

// The commands, in the order `help` lists them.
constexpr Command kCommands[] = {
    {"init", "", "load the tables and start the story in the story manager (no outer trigger names)"},
    {"start", "", "the story manager's first nodes of the week (StartFromHead)"},
    {"continue", "[FLOW]", "one line of FLOW through the story manager (no FLOW: " "CONSOLE_FLOW" ")"},
    {"choose", "N", "the story manager picks choice N in the default flow"},
    {"save", "", "store the story manager's state under \"TestInkRecord\""},
    {"load", "", "restore the story manager's state from \"TestInkRecord\""},
    {"set-test-var", "", "set the story variable M7_1_TEST to true"},
    {"next", "", "the console's own story: continue one line and show it with its tags and choices"},
    {"choices", "", "the console's own story: list the choices"},
    {"random", "", "the console's own story: pick a choice at random and continue one line"},
    {"flow-a", "", "the console's own story: switch to the flow M7_2 (entering it the first time)"},
    {"flow-b", "", "the console's own story: switch to the flow M2_3 (entering it the first time)"},
    {"flow", "NAME", "the console's own story: switch to the flow NAME (entering it the first time)"},
    {"flow-default", "", "the console's own story: switch to the default flow"},
    {"flows", "", "the console's own story: which flow is current and which exist"},
    {"help", "", "this list"},
    {"quit", "", "leave the console (the end of the input does too)"},
};

}  // namespace

StoryConsole::StoryConsole(game::GameSession& session, std::string storyJson, std::string storyName, std::uint32_t seed)
    : session_(session), storyJson_(std::move(storyJson)), storyName_(std::move(storyName)), random_(seed) {
    // A story that does not load is logged and leaves the pointer null. The console still works,
    // since each command on its own story tests the pointer, and the manager commands do not use
    // it.
    try {
        story = std::make_unique<ink::Story>(storyJson_);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{} is not a compiled story: {}", storyName_, e.what()));
    }
}

StoryConsole::~StoryConsole() = default;

// Builds the list from the same table that Run looks commands up in. The usage is padded to 16
// columns so that the descriptions line up.
std::string StoryConsole::Help() {
    std::string out = "Commands (one a line; # starts a comment):\n";
    for (const Command& c : kCommands) {
        const std::string usage = c.args[0] ? std::string(c.name) + " " + c.args : c.name;
        out += fmt::format("  {:<16} {}\n", usage, c.does);
    }
    return out;
}

std::vector<std::string> StoryConsole::CommandNames() {
    std::vector<std::string> names;
    for (const Command& c : kCommands) names.emplace_back(c.name);
    return names;
}

void StoryConsole::Say(const std::string& text) const { engine::Log::Info(text); }

void StoryConsole::Refuse(const std::string& text) const { engine::Log::Error(text); }

// Returns false only for quit. Blank lines, comments, refused commands and commands that threw all
// return true, so one bad line does not end a replay.
bool StoryConsole::Run(std::string_view line) {
    const std::string text = Trimmed(line);
    // The # is tested only at the start of the trimmed line. In "choose 1 # first" it is a word
    // like the others, which makes four words and gets the usage message.
    if (text.empty() || text[0] == '#') return true;
    const std::vector<std::string> w = Words(text);
    const std::string& cmd = w[0];
    const auto* known = std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return cmd == c.name; });
    if (known == std::end(kCommands)) {
        Refuse(fmt::format("unknown command \"{}\" (help lists them)", cmd));
        return true;
    }
    // Args beginning with N means exactly one argument, a leading bracket means at most one, and
    // anything else means none. A new row in kCommands has to follow this, or its arguments are
    // refused.
    const bool takesOne = known->args[0] == 'N' || std::string_view(known->args) == "NAME";
    const bool takesOptional = known->args[0] == '[';
    // The count includes the command itself: "flow M2_3" has two words and passes, "flow" alone
    // has one and fails, and "continue" passes with one or two. The calls below can therefore use
    // w[1] without a check of their own.
    if ((!takesOne && !takesOptional && w.size() > 1) || (takesOne && w.size() != 2) || (takesOptional && w.size() > 2)) {
        Refuse(fmt::format("usage: {} {}", known->name, known->args));
        return true;
    }
    try {
        if (cmd == "init") InitWithInkManager();
        else if (cmd == "start") StartFromHeadWithInkManager();
        else if (cmd == "continue") ContinueWithInkManager(w.size() > 1 ? w[1] : std::string());
        else if (cmd == "choose") SelectChoiceWithInkManager(w[1]);
        else if (cmd == "save") SaveWithInkManager();
        else if (cmd == "load") LoadWithInkManager();
        else if (cmd == "set-test-var") SetVarTrue();
        else if (cmd == "next") ContinuePressed();
        else if (cmd == "choices") CheckChoices();
        else if (cmd == "random") RandomSelect();
        else if (cmd == "flow-a") SwitchFlow("M7_2", &firstA);
        else if (cmd == "flow-b") SwitchFlow("M2_3", &firstB);
        else if (cmd == "flow") SwitchFlow(w[1], nullptr);
        else if (cmd == "flow-default") SwitchDefaultFlow();
        else if (cmd == "flows") FlowReport();
        else if (cmd == "help") std::fputs(Help().c_str(), stdout);
        else if (cmd == "quit") return false;
    } catch (const std::exception& e) {
        // A runtime error ends only the command that raised it. Whatever that command changed
        // before the throw stays changed.
        Refuse(fmt::format("{}: {}", cmd, e.what()));
    }
    return true;
}

// ---------------------------------------------------------------- through the story manager

bool StoryConsole::ManagerReady() const {
    // Both tests are needed: the flag tells that init succeeded from this console, and the pointer
    // that the manager still holds a story.
    if (managerInitialized_ && session_.ink().story) return true;
    Refuse("the story manager has no story yet: init first");
    return false;
}

void StoryConsole::InitWithInkManager() {
    Say("OnInitWithInkManager");
    // The tables are loaded before the story is started. If they fail, the method returns with the
    // ready flag as it was, so an earlier successful init still counts.
    if (const game::TableLoadResult loaded = session_.LoadTables(); !loaded) {
        Refuse(loaded.error);
        return;
    }
    managerInitialized_ = session_.ink().InitNewStory(storyJson_, std::nullopt, storyName_);
}

void StoryConsole::StartFromHeadWithInkManager() {
    Say("OnStartFromHeadWithInkManager");
    if (!ManagerReady()) return;
    for (const auto& n : session_.ink().StartFromHead()) Say(Describe(*n));
}

void StoryConsole::ContinueWithInkManager(const std::string& flow) {
    Say("OnContinueWithInkManager, curr flow: " + flow);
    if (!ManagerReady()) return;
    // An omitted flow arrives as an empty string and is replaced by UnnamedFlow only here, so the
    // log line above shows it empty.
    for (const auto& n : session_.ink().ContinueFlow(flow.empty() ? UnnamedFlow : flow)) Say(Describe(*n));
}

// Takes a number counted from 0, unlike the list that CheckChoices prints, which counts from 1.
// The text is checked before the manager, so a mistyped number is reported even before init.
void StoryConsole::SelectChoiceWithInkManager(const std::string& index) {
    std::int32_t n = 0;
    auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
    // All three tests matter: a number too large for 32 bits sets the error code, "2x" stops
    // before the end of the text, and "-1" parses cleanly but is negative.
    if (ec != std::errc() || end != index.data() + index.size() || n < 0) {
        Refuse(fmt::format("choose needs a choice number (0, 1, ...), not \"{}\"", index));
        return;
    }
    if (!ManagerReady()) return;
    session_.ink().SelectChoice(n, InkManager::DefaultFlowName);
}

void StoryConsole::SaveWithInkManager() {
    Say("OnSaveWithInkManager");
    if (!ManagerReady()) return;
    const auto saved = session_.ink().SaveStory();
    // When the manager gives nothing to save, an empty string is stored and replaces any earlier
    // record.
    const std::string text = saved ? game::SaveMapping::EncodeStorySave(*saved) : std::string();
    Say("recordStory" + text);
    session_.engine().prefs().SetString(RecordKey, text);
}

void StoryConsole::LoadWithInkManager() {
    Say("OnLoadWithInkManager");
    // The record is read and logged before the manager is checked, so its content can be seen even
    // without an init.
    const std::string text = session_.engine().prefs().GetString(RecordKey);
    Say("recordStory" + text);
    if (!ManagerReady()) return;
    std::shared_ptr<game::StorySaveData> saved = game::SaveMapping::DecodeStorySave(text);
    // The refusal is only a message and does not return: LoadStory is still called, with a null
    // pointer.
    if (!saved) Refuse(fmt::format("\"{}\" holds no story state; the story manager loads none", RecordKey));
    session_.ink().LoadStory(std::move(saved));
}

void StoryConsole::SetVarTrue() {
    if (!ManagerReady()) return;
    session_.ink().SetStoryVariable("M7_1_TEST", true);
}

// ---------------------------------------------------------------- the console's own story

void StoryConsole::ContinuePressed() {
    Say("--------------------");
    if (!story) return Refuse("the console has no story of its own");
    // With nothing left to continue, only the separator line above is logged. The story may then
    // be waiting for a choice.
    if (!story->canContinue()) return;
    const std::string line = story->Continue();
    // The line is logged twice, trimmed here and unchanged as Content3, so that white space and
    // the line break at its ends can be compared.
    Say("Content1: " + Trimmed(line));
    Say("Tags: " + Joined(story->currentTags()));
    Say("Content3: " + line);
    if (!story->currentChoices().empty()) CheckChoices();
}

void StoryConsole::CheckChoices() {
    if (!story) return Refuse("the console has no story of its own");
    const auto& choices = story->currentChoices();
    Say("Choices Count: " + std::to_string(choices.size()));
    for (std::size_t k = 0; k < choices.size(); ++k) {
        // Shown counting from 1, so the choice at index 0 is printed as Choice 1. RandomSelect
        // logs its pick the same way.
        Say("Choice " + std::to_string(k + 1) + ". " + choices[k].text);
        if (!choices[k].tags.empty()) Say("Choice Tags: " + Joined(choices[k].tags));
    }
}

void StoryConsole::RandomSelect() {
    if (!story) return Refuse("the console has no story of its own");
    const auto count = story->currentChoices().size();
    // Without this return the range below would run from 1 to 0, which the distribution does not
    // allow.
    if (count == 0) return;
    // Draws from 1 to the count, both included, and takes one off for the story's index: with
    // three choices a draw of 3 picks index 2. The generator is seeded once in the constructor, so
    // the picks depend on the seed and on the commands run before.
    const int k = std::uniform_int_distribution<int>(1, static_cast<int>(count))(random_);
    Say("Chose choice " + std::to_string(k));
    story->ChooseChoiceIndex(k - 1);
    // The text of this line is not logged; the next command shows the one after it.
    if (story->canContinue()) story->Continue();
}

// Switches the flow and, on the first entry, jumps to the path of the same name, so a flow's name
// must also be a path in the story. Later switches skip the jump and resume where the flow
// stopped. The flow state is reported before and after to show the change.
void StoryConsole::SwitchFlow(const std::string& flow, bool* first) {
    if (!story) return Refuse("the console has no story of its own");
    FlowReport();
    story->SwitchFlow(flow);
    // The flow-a and flow-b commands pass a flag of their own, where true means not yet entered.
    // The flow command passes null and looks the name up in enteredFlows_.
    bool entering = first ? *first : std::find(enteredFlows_.begin(), enteredFlows_.end(), flow) == enteredFlows_.end();
    if (entering) {
        // The entry is recorded only after this call. If the path does not exist and it throws,
        // the flow still counts as not entered and the next switch tries the jump again.
        story->ChoosePathString(flow, true);
        if (first) *first = false;
        else enteredFlows_.push_back(flow);
    }
    FlowReport();
}

void StoryConsole::SwitchDefaultFlow() {
    if (!story) return Refuse("the console has no story of its own");
    FlowReport();
    story->SwitchToDefaultFlow();
    FlowReport();
}

void StoryConsole::FlowReport() {
    if (!story) return Refuse("the console has no story of its own");
    Say(std::string("Is Default Flow: ") + (story->currentFlowIsDefaultFlow() ? "True" : "False"));
    Say("Current Flow: " + story->currentFlowName());
    Say("Active Flows: " + Joined(story->activeFlowNames()));
}

}  // namespace storyconsole
