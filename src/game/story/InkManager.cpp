/*
 * Runs one week's ink story and turns its lines, tags and choices into message nodes, one line per
 * ContinueFlow call. InitNewStory loads the story and carries the saved variables into it;
 * ProcessLoadedStory then hooks up the observers, and StartFromHead gives the first nodes. The
 * story has a single current flow, so each method that reads a line or its choices selects its
 * flow first. Observers fire while a line is being continued: they raise events, release waiting
 * lines and collect the lines of divert flows, which the next finished ContinueFlow appends to its
 * result.
 */
#include "game/story/InkManager.h"

#include "base/Trim.h"
#include "engine/log/Log.h"
#include "game/story/StoryTags.h"
#include "game/story/WatchedVariables.h"
#include "game/tables/TableController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

const TableController* Tables() { return TableController::Instance(); }

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// ContinueLine passes over such a line, which opens a flow without saying anything.
bool IsStartLine(std::string_view text) { return text.empty() || EqualsIgnoreCase(text, "start"); }

}  // namespace

MessageNodePtr InkManager::ParseTags(const std::vector<std::string>& tags) { return game::ParseTags(tags); }

std::string InkManager::Place(const std::string& flowName) const {
    return fmt::format("story {}, flow {}", storyName_, flowName);
}

void InkManager::LogStoryError(const std::string& where, const std::exception& error) const {
    engine::Log::Error(fmt::format("InkManager Error: {}: {}", where, error.what()));
}

// ---------------------------------------------------------------------------------------------
// Week start

bool InkManager::InitNewStory(const std::string& assetJson,
                              const std::optional<std::vector<std::string>>& outertriggerlist, std::string storyName) {
    // Everything tied to the previous story is dropped before the new one loads: waiting lines,
    // collected divert lines and remembered rooms. The flag goes back to false because the error
    // handler is attached to the story object, and the new one has none yet. StorySaveData is
    // kept, as it brings the variables of earlier weeks.
    isStoryErrorHandlerRegistered = false;
    waitCompleteNodeDict.clear();
    divertTargetList.clear();
    storyName_ = std::move(storyName);
    fileTags_.clear();
    lastRoomOfFlow_.clear();
    story.reset();
    try {
        story = std::make_unique<ink::Story>(assetJson);
        fileTags_ = story->globalTags();
    } catch (const std::exception& e) {
        // globalTags can throw after the story has been set, so the reset gives both kinds of
        // failure the same result: no story, which StartFromHead and ContinueFlow answer with a
        // dummy node.
        story.reset();
        LogStoryError(fmt::format("story {} cannot be loaded", storyName_), e);
    }

    if (!StorySaveData) StorySaveData = std::make_shared<game::StorySaveData>();
    if (!story) return false;

    // Carry the watched variables across weeks: a saved value goes into the story, a name seen for
    // the first time takes the story's own value.
    auto& vars = story->variablesState();
    for (const WatchedVariable& v : WatchedVariables(Tables())) {
        if (v.kind == WatchedVariable::Kind::Other || !vars.Contains(v.name)) continue;
        // The try sits inside the loop, so one variable that cannot be set or read is logged and
        // the others are still carried over.
        try {
            if (v.kind == WatchedVariable::Kind::Int) {
                if (const auto* saved = StorySaveData->InkIntegerVariableDict.Find(v.name)) {
                    vars.Set(v.name, ink::Value::Int(*saved));
                } else {
                    StorySaveData->InkIntegerVariableDict.Set(v.name, vars.Get(v.name).asInt());
                }
            } else {
                if (const auto* saved = StorySaveData->InkBooleanVariableDict.Find(v.name)) {
                    vars.Set(v.name, ink::Value::Bool(*saved));
                } else {
                    StorySaveData->InkBooleanVariableDict.Set(v.name, vars.Get(v.name).asBool());
                }
            }
        } catch (const std::exception& e) {
            LogStoryError(fmt::format("story {}, variable {}", storyName_, v.name), e);
        }
    }
    // Applied after the saved values, so a trigger named here ends up true even if the save held
    // false. It goes into the save as well, under a name that need not be a watched one; LoadStory
    // has a second pass over the saved Booleans that can pick up such names. No observer is
    // attached to the new story yet, so these writes raise no events.
    if (outertriggerlist) {
        for (const std::string& name : *outertriggerlist) {
            if (!vars.Contains(name)) continue;
            try {
                vars.Set(name, ink::Value::Bool(true));
                StorySaveData->InkBooleanVariableDict.Set(name, true);
            } catch (const std::exception& e) {
                LogStoryError(fmt::format("story {}, variable {}", storyName_, name), e);
            }
        }
    }
    return true;
}

void InkManager::ProcessLoadedStory() {
    if (!story) return;
    // The flag limits the error handler to one registration per story; the variable observers
    // below are registered at each call.
    if (!isStoryErrorHandlerRegistered) {
        story->onError([](const std::string& message, ink::ErrorType type) {
            if (type == ink::ErrorType::Warning) engine::Log::Warning("InkManager Warning: " + message);
            else engine::Log::Error("InkManager Error: " + message);
        });
        isStoryErrorHandlerRegistered = true;
    }
    auto& vars = story->variablesState();
    for (const WatchedVariable& v : WatchedVariables(Tables())) {
        if (v.kind == WatchedVariable::Kind::Other || !vars.Contains(v.name)) continue;
        // The kind picks the observer. An integer is reported together with its value, a Boolean
        // whose name starts with Divert runs flows instead of raising an event, and another
        // Boolean is reported as a change or an achievement.
        if (v.kind == WatchedVariable::Kind::Int) RegisterIntGlobalVarObserver(v.name);
        else if (StartsWith(v.name, "Divert")) RegisterInnerGlobalVarObserver(v.name);
        else RegisterBoolGlobalVarObserver(v.name);
    }
    StorySaveData->CurrentWeek = vars.Get("Week").asInt();
}

std::vector<MessageNodePtr> InkManager::StartFromHead() {
    if (!StorySaveData) StorySaveData = std::make_shared<game::StorySaveData>();
    // Replaces the interaction triggers with an empty set, so those of the week before cannot be
    // fired in this one.
    StorySaveData->InteractionTriggerDict.emplace();
    std::vector<MessageNodePtr> result;
    if (!story) {
        result.push_back(MessageNode::Dummy());
        return result;
    }
    for (const std::string& tag : fileTags_) {
        std::string problem;
        const auto sideFlow = ParseSideFlowTag(tag, &problem);
        if (!sideFlow) {
            if (!problem.empty()) {
                engine::Log::Error(fmt::format("InkManager Error: story {}: file-level tag \"{}\" {}; tag ignored",
                                               storyName_, tag, problem));
            }
            continue;
        }
        if (sideFlow->kind == SideFlow::WeekStart) {
            // The week-start flows run at once, in the order of their tags, and their nodes stand
            // before the default flow's line in the result. A path that cannot be reached adds no
            // node and the start goes on.
            if (auto nodes = RunFlowAtPath(sideFlow->path)) result.push_back(nodes->front());
            continue;
        }
        const InteractionKey key{sideFlow->kind, sideFlow->id};
        // An interaction flow is not run here: its path is stored until TriggerInteractionFlow
        // asks for the id. A key already present makes emplace fail and leaves the stored path
        // alone.
        if (!StorySaveData->InteractionTriggerDict->emplace(key, sideFlow->path).second) {
            engine::Log::Warning(fmt::format(
                "InkManager Warning: story {}: file-level tag \"{}\" declares {} {} a second time; the first one is kept",
                storyName_, tag, SideFlowName(sideFlow->kind), sideFlow->id));
        }
    }
    // The side flows above have moved the story off the default flow; ContinueFlow goes back to it
    // before reading.
    for (MessageNodePtr& node : ContinueFlow(DefaultFlowName)) result.push_back(std::move(node));
    return result;
}

// The path serves as the name of the flow too, so each side flow keeps its own position in the
// story beside the others. Needs a loaded story. An empty optional means the path could not be
// reached; otherwise the list holds at least one node, which is why callers may take front()
// without a check.
std::optional<std::vector<MessageNodePtr>> InkManager::RunFlowAtPath(const std::string& path) {
    try {
        story->SwitchFlow(path);
        story->ChoosePathString(path, true);
    } catch (const std::exception& e) {
        LogStoryError(fmt::format("{}: cannot go to path {}", Place(path), path), e);
        return std::nullopt;
    }
    return ContinueFlow(path);
}

// ---------------------------------------------------------------------------------------------
// Flows

void InkManager::SelectFlow(const std::string& flowName) {
    // The default flow is recognised by the runtime's own flag and entered by its own call,
    // because SwitchFlow with a name the runtime does not know would open a new flow.
    if (flowName != DefaultFlowName) {
        if (flowName != story->currentFlowName()) story->SwitchFlow(flowName);
    } else if (!story->currentFlowIsDefaultFlow()) {
        story->SwitchToDefaultFlow();
    }
}

std::string InkManager::ContinueIn(const std::string& flowName) {
    std::string text(base::Trim(story->Continue()));
    // Observers called inside the continue step may have run other flows (divert flows, a released
    // waiting line filed into its room); the line just continued is read in its own flow.
    SelectFlow(flowName);
    return text;
}

void InkManager::ContinueLine(const std::string& flowName, std::string& text, std::vector<std::string>& tags) {
    text = ContinueIn(flowName);
    tags = story->currentTags();
    // At most one opening line is passed over, and only if something follows it. An empty line
    // followed by "Hi" gives "Hi" with the tags of "Hi"; two empty lines in a row give the second
    // one, and an empty line at the end of the flow is returned as it is.
    if (IsStartLine(text) && story->canContinue()) {
        text = ContinueIn(flowName);
        tags = story->currentTags();
    }
}

// Reads the next line of a flow and returns its node first, followed by the lines that divert
// flows have collected. The list is never empty: with no story, at the end of the flow, or on an
// error before the tags are parsed, the first node is a dummy.
std::vector<MessageNodePtr> InkManager::ContinueFlow(const std::string& flowName) {
    MessageNodePtr node = MessageNode::Dummy();
    std::vector<MessageNodePtr> result;
    if (story) {
        try {
            SelectFlow(flowName);
            if (story->canContinue()) {
                std::string text;
                std::vector<std::string> tags;
                ContinueLine(flowName, text, tags);
                // A line whose tags break the protocol is skipped while the flow can go on; one
                // that cannot be skipped (the flow stops there) is kept as an empty line.
                for (std::string problem = CheckLineTags(tags); !problem.empty(); problem = CheckLineTags(tags)) {
                    const bool skip = story->canContinue();
                    engine::Log::Error(fmt::format("InkManager Error: {}: line \"{}\" {}; {}", Place(flowName), text,
                                                   problem, skip ? "line skipped" : "shown as nothing"));
                    if (!skip) break;
                    // Each pass uses up one line, so the loop ends at a line with valid tags or
                    // where the flow stops.
                    text = ContinueIn(flowName);
                    tags = story->currentTags();
                }
                // The loop is left either on a valid line or through the break; checking the tags
                // again tells which.
                const bool broken = !CheckLineTags(tags).empty();
                node = ParseTags(tags);
                node->NodeStatus = NodeStatus::Normal;
                node->FlowName = flowName;
                node->Text = text;
                // Built before the broken-line case below, which may need the room of the first
                // choice.
                node->FollowingChoices = BuildChoices(flowName, false);
                if (!node->FollowingChoices.empty()) node->NodeStatus = NodeStatus::WatiForChoice;
                if (broken) {
                    node->NodeType = NodeType::None;
                    KeepInRoomOfLineBefore(*node, flowName);
                } else {
                    // Lines with valid tags alone are recorded, so a broken line falls back on the
                    // last room that was properly named.
                    lastRoomOfFlow_[flowName] = node->ChatRoomID;
                }
                // Comes last because its status must win: a line that has choices but still waits
                // on a variable ends as WaitForFlow, not WatiForChoice.
                ApplyWaitCondition(node, tags);
            }
        } catch (const std::exception& e) {
            LogStoryError(Place(flowName), e);
        }
    }
    result.push_back(std::move(node));
    if (!divertTargetList.empty()) {
        // Swapping the list out empties the member before the nodes are moved, so a collected line
        // is not appended again by a later call.
        std::vector<MessageNodePtr> pending;
        pending.swap(divertTargetList);
        for (MessageNodePtr& n : pending) result.push_back(std::move(n));
    }
    return result;
}

// Gives a line with broken tags a room in three steps: the flow's last valid room, else the room
// of the first choice, else room 0 with status None. If the flow last spoke in room 12, the line
// and its choices stay in 12. The choices can be relied on for a room because BuildChoices has
// already left out those with broken tags.
void InkManager::KeepInRoomOfLineBefore(MessageNode& node, const std::string& flowName) {
    // Its tags name no usable room: the line (and the choices it ends at) stays where the flow
    // last spoke, never in a room made up from the broken tags.
    if (const auto before = lastRoomOfFlow_.find(flowName); before != lastRoomOfFlow_.end()) {
        node.ChatRoomID = before->second;
        return;
    }
    const auto& choices = node.FollowingChoices;
    engine::Log::Error(fmt::format("InkManager Error: {}: line \"{}\" breaks the tag protocol and no line before it in "
                                   "its flow gives its room; {}",
                                   Place(flowName), node.Text.value_or(""),
                                   !choices.empty() ? "its choices' room is taken" : "nothing is shown"));
    if (!choices.empty()) {
        node.ChatRoomID = choices.front()->ChatRoomID;
    } else {
        node.ChatRoomID = 0;
        node.NodeStatus = NodeStatus::None;
    }
}

std::vector<MessageNodePtr> InkManager::BuildChoices(const std::string& flowName, bool stopAtUntagged) {
    std::vector<MessageNodePtr> choices;
    const std::vector<ink::Choice> offered = story->currentChoices();
    for (const ink::Choice& choice : offered) {
        // In this mode the first choice without tags ends the list quietly, and the choices after
        // it are not looked at. In the other mode an untagged choice goes through the same tag
        // check as the rest.
        if (stopAtUntagged && choice.tags.empty()) break;
        if (const std::string problem = CheckLineTags(choice.tags); !problem.empty()) {
            engine::Log::Error(fmt::format("InkManager Error: {}: choice \"{}\" {}; choice left out", Place(flowName),
                                           choice.text, problem));
            continue;
        }
        MessageNodePtr c = ParseTags(choice.tags);
        // Keeps the runtime's own index, not the position in the returned list. If choices 0, 1
        // and 2 are offered and 1 is left out, the two nodes carry 0 and 2, and SelectChoice must
        // be given 2 for the second of them.
        c->IndexOfChoice = choice.index;
        c->NodeStatus = NodeStatus::Normal;
        c->FlowName = flowName;
        c->Text = choice.text;
        choices.push_back(std::move(c));
    }
    return choices;
}

void InkManager::ApplyWaitCondition(const MessageNodePtr& node, const std::vector<std::string>& tags) {
    // The wait tag is found by its position: a line with too few tags, or with None there, waits
    // on nothing. Otherwise it holds variable names separated by commas.
    if (tags.size() <= kWaitTag || tags[kWaitTag] == "None") return;
    auto waitList = std::make_shared<WaitList>();
    auto& vars = story->variablesState();
    for (const std::string& name : SplitAt(tags[kWaitTag], ',')) {
        if (!vars.Contains(name)) {
            engine::Log::Error(fmt::format(
                "InkManager Error: {}: line \"{}\" waits on {}, which the story does not define; not waited on",
                Place(node->FlowName.value_or("")), node->Text.value_or(""), name));
            continue;
        }
        // A variable that is already true is not waited on, since it may never change again and
        // its observer would then never release the line. With "A,B" where A is true, the wait
        // list holds B alone.
        if (vars.Get(name).asBool()) continue;
        RegisterConditionCompleteObserver(name);
        waitList->emplace_back(name, false);
        node->NodeStatus = NodeStatus::WaitForFlow;
    }
    // With nothing left to wait on, the line is not filed and keeps the status it had.
    if (!waitList->empty()) waitCompleteNodeDict.push_back(WaitingLine{std::move(waitList), node, false});
}

// Takes the runtime's index as stored in IndexOfChoice. An index outside the offered range is
// logged and leaves the story where it stands.
void InkManager::SelectChoice(std::int32_t indexOfChoice, const std::string& flowName) {
    if (!story) {
        engine::Log::Error("Something Wrong with SelectChoice");
        return;
    }
    try {
        SelectFlow(flowName);
        const auto& choices = story->currentChoices();
        if (choices.empty()) {
            engine::Log::Error("Something Wrong with SelectChoice");
            return;
        }
        if (indexOfChoice < 0 || static_cast<std::size_t>(indexOfChoice) >= choices.size()) {
            engine::Log::Error(fmt::format("InkManager Error: {}: choice {} is not offered ({} choices); nothing chosen",
                                           Place(flowName), indexOfChoice, choices.size()));
            return;
        }
        story->ChooseChoiceIndex(indexOfChoice);
        // Reading the echo here keeps it from coming out as the next line. Observers can fire
        // during this step too; divert lines they collect stay in divertTargetList until the next
        // ContinueFlow.
        if (story->canContinue()) ContinueIn(flowName);  // the runtime's echo of the chosen choice
    } catch (const std::exception& e) {
        LogStoryError(Place(flowName), e);
    }
}

// Gives an existing node its choices and wait list again without continuing the story. Both are
// read from the flow's present position, so the flow must still stand at this node's line. When no
// choices are found, the node keeps those it had.
void InkManager::UpdateCurrentNode(const MessageNodePtr& currentNode) {
    if (!story || !currentNode) return;
    const std::string flowName = currentNode->FlowName.value_or("");
    try {
        SelectFlow(flowName);
        std::vector<MessageNodePtr> choices = BuildChoices(flowName, true);
        if (!choices.empty()) {
            currentNode->FollowingChoices = std::move(choices);
            currentNode->NodeStatus = NodeStatus::WatiForChoice;
        }
        ApplyWaitCondition(currentNode, story->currentTags());
    } catch (const std::exception& e) {
        LogStoryError(Place(flowName), e);
    }
}

// Unlike UpdateCurrentNode, leaves the node untouched and does not stop at a choice without tags.
std::vector<MessageNodePtr> InkManager::GetChoices(const MessageNode& currentNode) {
    if (!story) return {};
    const std::string flowName = currentNode.FlowName.value_or("");
    try {
        SelectFlow(flowName);
        return BuildChoices(flowName, false);
    } catch (const std::exception& e) {
        LogStoryError(Place(flowName), e);
        return {};
    }
}

MessageNodePtr InkManager::TriggerInteractionFlow(std::int32_t interactID) {
    if (!StorySaveData || !StorySaveData->InteractionTriggerDict) return MessageNode::Dummy();
    auto& dict = *StorySaveData->InteractionTriggerDict;
    const auto it = std::find_if(dict.begin(), dict.end(), [&](const auto& e) { return e.first.second == interactID; });
    if (it == dict.end() || !story) return MessageNode::Dummy();
    // The path is copied because erasing the entry destroys the original. Erasing before the flow
    // runs makes a trigger work once, even if the path then turns out to be unreachable; with no
    // story loaded the method has already returned and the trigger is kept.
    const std::string path = it->second;
    dict.erase(it);
    auto nodes = RunFlowAtPath(path);
    return nodes ? nodes->front() : MessageNode::Dummy();
}

// ---------------------------------------------------------------------------------------------
// Variables and observers

std::optional<ink::Value> InkManager::GetStoryVariable(const std::string& varName) const {
    if (!story || !story->variablesState().Contains(varName)) return std::nullopt;
    return story->variablesState().Get(varName);
}

// Observers of the variable run inside the write, so events may be raised and other flows run
// before this returns.
void InkManager::SetStoryVariable(const std::string& varName, std::int32_t varValue) {
    if (!story) return;
    try {
        story->variablesState().Set(varName, ink::Value::Int(varValue));
    } catch (const std::exception& e) {
        LogStoryError(fmt::format("story {}, variable {}", storyName_, varName), e);
    }
}

// The argument's type picks the ink type: true is stored as a Bool, while 1 goes to the other
// overload and is stored as an Int.
void InkManager::SetStoryVariable(const std::string& varName, bool varValue) {
    if (!story) return;
    try {
        story->variablesState().Set(varName, ink::Value::Bool(varValue));
    } catch (const std::exception& e) {
        LogStoryError(fmt::format("story {}, variable {}", storyName_, varName), e);
    }
}

void InkManager::Observe(const std::string& name, std::function<void(const std::string&, const ink::Value&)> handler) {
    if (!story) return;
    story->ObserveVariable(name, [this, handler = std::move(handler)](const std::string& n, const ink::Value& v) {
        // Observers run inside the continue step (or the variable write) of some flow, and their
        // handlers may run other flows: released waiting lines filed into their rooms, divert
        // flows, interaction flows. The runtime is brought back to the flow it was in, so the line
        // being continued keeps its own text, tags and choices.
        ink::Story* const running = story.get();
        // Flag and name are both taken before the handler runs, since it may change the current
        // flow. The default flow needs the flag because it is re-entered by a call of its own.
        const bool wasDefault = running->currentFlowIsDefaultFlow();
        const std::string flow = running->currentFlowName();
        handler(n, v);
        if (story.get() != running) return;  // a handler started another story
        try {
            if (wasDefault) {
                if (!story->currentFlowIsDefaultFlow()) story->SwitchToDefaultFlow();
            } else if (story->currentFlowName() != flow) {
                story->SwitchFlow(flow);
            }
        } catch (const std::exception& e) {
            LogStoryError(Place(flow), e);
        }
    });
}

void InkManager::RegisterIntGlobalVarObserver(const std::string& name) {
    Observe(name, [this](const std::string& n, const ink::Value& v) { OnIntVariable(n, v.asInt()); });
}

void InkManager::RegisterBoolGlobalVarObserver(const std::string& name) {
    Observe(name, [this](const std::string& n, const ink::Value& v) { OnBoolVariable(n, v.asBool()); });
}

void InkManager::RegisterInnerGlobalVarObserver(const std::string& name) {
    Observe(name, [this](const std::string& n, const ink::Value&) { OnDivertVariable(n); });
}

void InkManager::RegisterConditionCompleteObserver(const std::string& name) {
    Observe(name, [this](const std::string& n, const ink::Value& v) { OnConditionVariable(n, v.asBool()); });
}

// The trigger id is worked out from the name and the value together, whereas a Boolean's id
// depends on its name alone.
void InkManager::OnIntVariable(const std::string& name, std::int32_t value) {
    GlobalVariableChangedEvent.Invoke(
        *this, GlobalVarChangedEventArgs(TriggerType::INKCALLBACK, IntVariableTriggerID(Tables(), name, value), name,
                                         value, std::nullopt));
}

void InkManager::OnBoolVariable(const std::string& name, bool value) {
    // An achievement that becomes true raises its own event and nothing else; one set to false
    // goes on to the general change event.
    if (StartsWith(name, "Achievement_") && value) {
        AchievementChangedCallbackEvent.Invoke(*this, AchievementEventArgs(name));
        return;
    }
    GlobalVariableChangedEvent.Invoke(*this, GlobalVarChangedEventArgs(TriggerType::INKCALLBACK,
                                                                      BoolVariableTriggerID(Tables(), name), name,
                                                                      std::nullopt, value));
}

void InkManager::OnDivertVariable(const std::string& name) {
    // The divert flows run while the flow that changed the variable is still inside its continue
    // step; the observer then goes back to that flow (Observe).
    for (const std::string& tag : fileTags_) {
        const std::vector<std::string> words = SplitAt(tag, ' ');
        // The first word of a file-level tag is the variable's name, in any letter case, and each
        // further word is a path to run. A tag "DivertX a b" therefore runs a and then b when
        // DivertX changes. The new value is not looked at.
        if (words.empty() || !EqualsIgnoreCase(words[0], name)) continue;
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (auto nodes = RunFlowAtPath(words[i])) {
                for (MessageNodePtr& n : *nodes) divertTargetList.push_back(std::move(n));
            }
        }
    }
}

void InkManager::OnConditionVariable(const std::string& name, bool value) {
    // A change to false is ignored, so a condition once met stays ticked off in the wait lists.
    if (!value) return;
    // Handlers may continue flows and add waiting lines meanwhile: go through the lines present
    // now, and take out the released ones afterwards.
    const std::vector<WaitingLine> lines = waitCompleteNodeDict;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The copied entries share their wait lists with the live ones, so a tick made here counts
        // for both.
        WaitList& list = *lines[i].waitList;
        // The live entry is looked up anew for each line, by the identity of its wait list,
        // because a handler may have added or removed entries and moved the rest. An entry that is
        // gone or already released is passed over, so a line is not announced twice.
        auto live = std::find_if(waitCompleteNodeDict.begin(), waitCompleteNodeDict.end(),
                                 [&](const WaitingLine& w) { return w.waitList == lines[i].waitList; });
        if (live == waitCompleteNodeDict.end() || live->released) continue;
        for (auto& pair : list) {
            if (pair.first == name) {
                pair.second = true;
                break;
            }
        }
        // A line waiting on A and B stays after A alone has come true and is released when B
        // follows.
        if (std::all_of(list.begin(), list.end(), [](const auto& p) { return p.second; })) {
            // Set before the event, so that a nested call from a handler sees the line as done.
            // The local node pointer keeps the node alive if that call removes the entry.
            live->released = true;
            MessageNodePtr node = live->node;
            node->NodeStatus = NodeStatus::Normal;
            WaitingCompleteCallbackEvent.Invoke(*this, WaitingCompleteEventArgs(node));
        }
    }
    std::erase_if(waitCompleteNodeDict, [](const WaitingLine& w) { return w.released; });
}

// ---------------------------------------------------------------------------------------------
// Save and restore

std::shared_ptr<game::StorySaveData> InkManager::SaveStory() {
    if (!StorySaveData) StorySaveData = std::make_shared<game::StorySaveData>();
    // Without a story, the save data goes back as it stands, with the variables of earlier weeks
    // still in it.
    if (!story) return StorySaveData;
    try {
        // The state text records which flow is current, so the switch makes a loaded save resume
        // in the default flow.
        story->SwitchToDefaultFlow();
        StorySaveData->StoryJson = story->state().ToJson();
    } catch (const std::exception& e) {
        LogStoryError(fmt::format("story {}: saving the story state", storyName_), e);
    }
    auto& vars = story->variablesState();
    // The watched variables are stored beside the state text, though it contains them too:
    // InitNewStory reads these maps for the next week, and LoadStory falls back on them when the
    // text cannot be loaded.
    for (const WatchedVariable& v : WatchedVariables(Tables())) {
        if (v.kind == WatchedVariable::Kind::Other || !vars.Contains(v.name)) continue;
        if (v.kind == WatchedVariable::Kind::Int) StorySaveData->InkIntegerVariableDict.Set(v.name, vars.Get(v.name).asInt());
        else StorySaveData->InkBooleanVariableDict.Set(v.name, vars.Get(v.name).asBool());
    }
    return StorySaveData;
}

bool InkManager::LoadStory(std::shared_ptr<game::StorySaveData> savedata) {
    if (!savedata) {
        engine::Log::Error(fmt::format("InkManager Error: story {}: no saved story state to load", storyName_));
        return false;
    }
    if (story) {
        try {
            story->state().LoadJson(savedata->StoryJson.value_or(""));
        } catch (const std::exception& e) {
            LogStoryError(fmt::format("story {}: the saved story state cannot be loaded, the week starts afresh",
                                      storyName_),
                          e);
            // What earlier weeks left in the watched variables (affection, promises, keepsakes)
            // outlives the state: the fresh start of the week carries them on.
            auto carried = std::make_shared<game::StorySaveData>();
            // A new object takes the two maps and nothing else, so the unreadable state text and
            // the old interaction triggers stay behind. The false result tells the caller that the
            // story was not restored.
            carried->InkBooleanVariableDict = savedata->InkBooleanVariableDict;
            carried->InkIntegerVariableDict = savedata->InkIntegerVariableDict;
            StorySaveData = std::move(carried);
            return false;
        }
    }
    // The save is adopted after its state text has loaded. With no story there is no text to load,
    // so the save is taken as it is and the call succeeds.
    StorySaveData = std::move(savedata);
    if (!story) return true;
    auto& vars = story->variablesState();
    try {
        // Runs after the state text is loaded, so where the two differ the saved maps win.
        for (const WatchedVariable& v : WatchedVariables(Tables())) {
            if (v.kind == WatchedVariable::Kind::Other || !vars.Contains(v.name)) continue;
            // A name the saved maps lack (a save from other tables) keeps the value of the state text.
            if (v.kind == WatchedVariable::Kind::Int) {
                if (const auto* value = StorySaveData->InkIntegerVariableDict.Find(v.name))
                    vars.Set(v.name, ink::Value::Int(*value));
            } else if (const auto* value = StorySaveData->InkBooleanVariableDict.Find(v.name)) {
                vars.Set(v.name, ink::Value::Bool(*value));
            }
        }
        for (const auto& [name, value] : StorySaveData->InkBooleanVariableDict) {
            const bool result = name.find("TodoWeek") != std::string::npos || name.find("Dating") != std::string::npos;
            if (result && vars.Contains(name)) vars.Set(name, ink::Value::Bool(value));
        }
    } catch (const std::exception& e) {
        LogStoryError(fmt::format("story {}: restoring the watched variables", storyName_), e);
    }
    return true;
}

// Drops this object's hold on the save data and leaves the story loaded. Whoever received the
// pointer from SaveStory keeps a valid copy of it; SaveStory, StartFromHead and InitNewStory make
// new data when there is none.
void InkManager::ClearData() { StorySaveData.reset(); }

// ---------------------------------------------------------------------------------------------
// Debug console

std::vector<MessageNodePtr> InkManager::DebugStoryJumpTo(const std::string& knotName, const std::string& flowName) {
    // The word "default", in any letter case, stands for the default flow; another name is used as
    // typed.
    const std::string flow = EqualsIgnoreCase(flowName, "default") ? std::string(DefaultFlowName) : flowName;
    if (!story) return ContinueFlow(flow);
    try {
        SelectFlow(flow);
        story->ChoosePathString(knotName, true);
    } catch (const std::exception& e) {
        LogStoryError(fmt::format("{}: cannot go to {}", Place(flow), knotName), e);
    }
    // Also reached after a failed jump, in which case the flow goes on from where it stood.
    return ContinueFlow(flow);
}

void InkManager::DebugCheckVariableState(const std::string& varNasme) {
    const auto value = GetStoryVariable(varNasme);
    if (!value) {
        engine::Log::Error("Wrong Variable Input.");
        return;
    }
    engine::Log::Info(varNasme + ": " + value->ToString());
}

}  // namespace game
