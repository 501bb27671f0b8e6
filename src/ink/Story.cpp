/*
 * Forwards the public story interface to one detail::Runtime owned by the Story. The variable and
 * state views hold a raw pointer to that same runtime, so they work on the same story and must not
 * be used after it is gone. Play alternates between Continue, while canContinue allows it, and
 * ChooseChoiceIndex. The checks made here concern only observers and external functions; other
 * calls pass straight through.
 */
#include "ink/Story.h"

#include "ink/runtime/Number.h"
#include "ink/runtime/Runtime.h"

namespace ink {

std::string Value::ToString() const {
    switch (type_) {
    case Type::Int: return std::to_string(i_);
    case Type::Float: return detail::floatToText(f_);
    case Type::Bool: return b_ ? "true" : "false";
    case Type::Null: return std::string();
    // String, List, DivertTarget and VariablePointer all keep their text in s_.
    default: return s_;
    }
}

Value VariablesState::Get(std::string_view name) const { return rt_->GetGlobal(name); }
void VariablesState::Set(std::string_view name, const Value& value) { rt_->SetGlobal(name, value); }
bool VariablesState::Contains(std::string_view name) const { return rt_->HasGlobal(name); }
std::vector<std::string> VariablesState::Names() const { return rt_->GlobalNames(); }

std::string StoryState::ToJson() const { return rt_->StateToJson(); }
void StoryState::LoadJson(std::string_view json) { rt_->StateFromJson(json); }

// The views take rt_.get(), so rt_ has to stay declared before them in the class: members are
// built in declaration order.
Story::Story(std::string_view json)
    : rt_(std::make_unique<detail::Runtime>(json)), variables_(rt_.get()), state_(rt_.get()) {}

// Defined here because the header only forward-declares Runtime, and unique_ptr needs the complete
// type to delete it.
Story::~Story() = default;

bool Story::canContinue() const { return rt_->canContinue(); }

// Returns a reference to the runtime's text, so copy it if it must outlast the next step.
const std::string& Story::Continue() {
    rt_->Continue();
    return rt_->currentText();
}

// Joins all lines up to the next stop, or returns an empty string if the story cannot continue. If
// Continue throws, the text gathered so far is lost.
std::string Story::ContinueMaximally() {
    std::string all;
    while (canContinue()) all += Continue();
    return all;
}

const std::string& Story::currentText() { return rt_->currentText(); }
const std::vector<std::string>& Story::currentTags() { return rt_->currentTags(); }
const std::vector<Choice>& Story::currentChoices() { return rt_->currentChoices(); }
void Story::ChooseChoiceIndex(int index) { rt_->ChooseChoiceIndex(index); }
void Story::ChoosePathString(std::string_view path, bool resetCallstack) { rt_->ChoosePathString(path, resetCallstack); }

void Story::ObserveVariable(const std::string& name, VariableObserver observer) {
    if (!rt_->HasGlobal(name))
        throw StoryError("Cannot observe variable '" + name + "' because it wasn't declared in the ink story.");
    // Observers of one name add up in the order they were registered; registering does not call
    // them.
    rt_->observers[name].push_back(std::move(observer));
}

// Drops all observers of the name at once; a name without any is ignored.
void Story::RemoveVariableObserver(const std::string& name) { rt_->observers.erase(name); }

void Story::BindExternalFunction(const std::string& name, ExternalFunction fn, bool lookaheadSafe) {
    if (!fn) throw StoryError("Can't bind a null function");
    // A binding is not replaced: emplace would silently keep the old function, so a second binding
    // needs UnbindExternalFunction first.
    if (rt_->externals.count(name)) throw StoryError("Function '" + name + "' has already been bound.");
    rt_->externals.emplace(name, detail::Runtime::External{std::move(fn), lookaheadSafe});
}

void Story::UnbindExternalFunction(const std::string& name) {
    // erase returns how many entries it removed, so 0 means the name was not bound.
    if (!rt_->externals.erase(name)) throw StoryError("Function '" + name + "' has not been bound.");
}

void Story::SetAllowExternalFunctionFallbacks(bool allow) { rt_->allowExternalFunctionFallbacks = allow; }

void Story::SwitchFlow(const std::string& name) { rt_->SwitchFlow(name); }
void Story::SwitchToDefaultFlow() { rt_->SwitchToDefaultFlow(); }
void Story::RemoveFlow(const std::string& name) { rt_->RemoveFlow(name); }
std::string Story::currentFlowName() const { return rt_->currentFlowName(); }
bool Story::currentFlowIsDefaultFlow() const { return rt_->currentFlowName() == detail::kDefaultFlowName; }
std::vector<std::string> Story::aliveFlowNames() const { return rt_->aliveFlowNames(); }
std::vector<std::string> Story::activeFlowNames() const { return rt_->activeFlowNames(); }

std::vector<std::string> Story::globalTags() { return rt_->TagsAtStartOfFlowContainer(""); }
std::vector<std::string> Story::TagsForContentAtPath(std::string_view path) { return rt_->TagsAtStartOfFlowContainer(path); }

void Story::onError(ErrorHandler handler) { rt_->onError = std::move(handler); }
void Story::ResetState() { rt_->ResetState(); }

} // namespace ink
