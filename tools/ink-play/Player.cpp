/*
 * Carries out operations on an ink story and prints what happens as lines, each with a short
 * prefix for its kind. Run dispatches an operation to the story or to a helper, and play combines
 * the helpers into a whole run with computed choices. The story can be replaced by load, so what
 * must outlast it, such as the observed names, the saved state and the error counts, is kept in
 * the Player.
 */
#include "Player.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace inkplay {

// The JSON is kept because load builds a second story from it; it must be stored before makeStory
// reads it.
Player::Player(std::string storyJson, std::string& out) : storyJson_(std::move(storyJson)), out_(out) { story_ = makeStory(); }

// Used by the constructor and by load, so a loaded story has the same settings. The handler counts
// into the Player, and the totals therefore carry on across a load; it also captures this, so the
// Player must stay where it is in memory.
std::unique_ptr<ink::Story> Player::makeStory() {
    auto story = std::make_unique<ink::Story>(storyJson_);
    // External functions are not bound here, so the story's own ink fallbacks stand in for them.
    story->SetAllowExternalFunctionFallbacks(true);
    story->onError([this](const std::string& message, ink::ErrorType type) {
        if (type == ink::ErrorType::Warning) {
            ++warnings_;
            std::cerr << "warning: " << message << "\n";
        } else {
            ++errors_;
            std::cerr << "error: " << message << "\n";
        }
    });
    return story;
}

std::string Player::Format(const ink::Value& v) {
    switch (v.type()) {
    case ink::Value::Type::Null: return "null";
    case ink::Value::Type::Int: return std::to_string(v.asInt());
    case ink::Value::Type::Float: {
        char buf[64];
        // Seven significant digits hide the noise of widening a float to double: 0.1f prints as
        // 0.1 and 1.0f as 1.
        std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v.asFloat()));
        return buf;
    }
    case ink::Value::Type::Bool: return v.asBool() ? "true" : "false";
    case ink::Value::Type::DivertTarget: return "-> " + v.asString();
    default: return v.asString();
    }
}

// The observer belongs to the current story object and is lost with it, which is why load
// registers the names again.
void Player::registerObserver(const std::string& name) {
    story_->ObserveVariable(name, [this](const std::string& var, const ink::Value& value) { print("V " + var + " " + Format(value)); });
}

// Drops one final newline and prints a line of nothing but white space as an empty "L " line. Its
// tags follow the text, and a story that cannot continue prints nothing.
void Player::continueOnce() {
    if (!story_->canContinue()) return;
    std::string text = story_->Continue();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) text.clear();
    print("L " + text);
    for (auto& tag : story_->currentTags()) print("# " + tag);
}

void Player::continueAll() {
    while (story_->canContinue()) continueOnce();
}

// The printed index is the one choose expects. The count lets play see that the story has ended.
size_t Player::printChoices() {
    const auto& choices = story_->currentChoices();
    for (size_t i = 0; i < choices.size(); ++i) {
        print("C " + std::to_string(i) + " " + choices[i].text);
        for (auto& tag : choices[i].tags) print("CT " + tag);
    }
    return choices.size();
}

void Player::choose(int64_t index) {
    // Printed before the choice is made, so that whatever observers print because of it comes
    // after.
    print("> " + std::to_string(index));
    story_->ChooseChoiceIndex(static_cast<int>(index));
}

// Stops with END when no choices are left, or without it after the given number of steps; the text
// after the last choice is then not played.
void Player::play(int64_t seed, int64_t steps) {
    int64_t x = seed;
    for (int64_t step = 0; step < steps; ++step) {
        continueAll();
        size_t n = printChoices();
        if (n == 0) {
            print("END");
            return;
        }
        // A fixed formula makes the same seed give the same choices everywhere. Seed 1 gives
        // 48271, which picks index 1 of 3. The first remainder keeps the product within 64 bits,
        // and a seed of 0 stays 0 and picks the first choice each time.
        x = (x % 2147483647) * 48271 % 2147483647;
        choose(x % static_cast<int64_t>(n));
    }
}

void Player::load() {
    if (!savedState_) throw std::runtime_error("load: no state was saved");
    auto story = makeStory();
    // The state goes into the new story before it replaces the old one, so a state that fails to
    // load leaves the current story in place. Observers come last because registerObserver works
    // on story_.
    story->state().LoadJson(*savedState_);
    story_ = std::move(story);
    for (auto& name : observed_) registerObserver(name);
}

void Player::Run(const Operation& op) {
    // Refers to the story as it was on entry. The Load case replaces that object, so s must not be
    // used after it.
    ink::Story& s = *story_;
    switch (op.kind) {
    case OpKind::Continue: continueOnce(); break;
    case OpKind::All: continueAll(); break;
    case OpKind::Choices: printChoices(); break;
    case OpKind::Choose: choose(op.a); break;
    case OpKind::Goto: s.ChoosePathString(op.text, true); break;
    case OpKind::Flow:
        s.SwitchFlow(op.text);
        print("F " + s.currentFlowName());
        break;
    case OpKind::DefaultFlow:
        s.SwitchToDefaultFlow();
        print("F " + s.currentFlowName());
        break;
    case OpKind::Flows: {
        auto names = s.aliveFlowNames();
        // Sorted so that the output does not depend on the order in which the story lists its
        // flows.
        std::sort(names.begin(), names.end());
        std::string joined;
        for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
        print("FL " + joined);
        break;
    }
    case OpKind::IsDefault: print(std::string("D ") + (s.currentFlowIsDefaultFlow() ? "true" : "false")); break;
    case OpKind::Get: print("G " + op.text + " " + Format(s.variablesState().Get(op.text))); break;
    case OpKind::Set: s.variablesState().Set(op.text, op.value); break;
    case OpKind::Observe:
        registerObserver(op.text);
        // Remembered so that load can observe it again on the new story.
        observed_.push_back(op.text);
        break;
    case OpKind::GlobalTags:
        for (auto& t : s.globalTags()) print("GT " + t);
        break;
    // Holds one state; a later save replaces it.
    case OpKind::Save: savedState_ = s.state().ToJson(); break;
    case OpKind::Load: load(); break;
    case OpKind::Play: play(op.a, op.b); break;
    case OpKind::Errors:
        print("E " + std::to_string(errors_));
        print("W " + std::to_string(warnings_));
        break;
    }
}

} // namespace inkplay
