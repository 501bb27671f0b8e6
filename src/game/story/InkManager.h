#pragma once
// The story manager: owns the story runtime of the current story week and turns what it yields
// into MessageNodes. It starts a week, continues named flows one line at a time, hands choices
// back, runs the side flows a story hangs on newsfeed actions and divert variables, watches the
// story variables of the InkVariable table, and reports to the player controller through three
// events raised synchronously from inside its own calls. It does no work per frame.
//
// Calls for a new week: InitNewStory(text, outer names), ProcessLoadedStory(), StartFromHead().
// Loading a saved game: InitNewStory(text, nothing), LoadStory(saved), ProcessLoadedStory().
//
// Story faults (a story that does not load, a bad path, a line with too few tags) are logged with
// the story's name and the flow and never stop the game.
#include "game/base/Singleton.h"
#include "game/story/MessageNode.h"
#include "game/story/StoryEvent.h"
#include "game/story/StoryEventArgs.h"
#include "game/story/StorySaveData.h"
#include "ink/Story.h"

#include <cstdint>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class InkManager : public Singleton<InkManager> {
public:
    static constexpr const char* DefaultFlowName = "DEFAULT_FLOW";

    // A line's wait condition: (variable name, satisfied) pairs.
    using WaitList = std::vector<std::pair<std::string, bool>>;
    // One waiting line; each has a wait list of its own (entries are told apart by identity).
    struct WaitingLine {
        std::shared_ptr<WaitList> waitList;
        MessageNodePtr node;
        bool released = false;
    };

    // The story part of the saved progress, kept across weeks; made by InitNewStory when absent.
    std::shared_ptr<game::StorySaveData> StorySaveData;
    // The story of the current week; null before the first InitNewStory or when its text did not load.
    std::unique_ptr<ink::Story> story;
    bool isStoryErrorHandlerRegistered = false;
    std::vector<WaitingLine> waitCompleteNodeDict;
    // Nodes of divert flows waiting to go out with the next continuation result.
    std::vector<MessageNodePtr> divertTargetList;

    StoryEvent<InkManager, WaitingCompleteEventArgs> WaitingCompleteCallbackEvent;
    StoryEvent<InkManager, GlobalVarChangedEventArgs> GlobalVariableChangedEvent;
    StoryEvent<InkManager, AchievementEventArgs> AchievementChangedCallbackEvent;

    // Makes the story of a week from its compiled text and carries the watched variables into it;
    // the outer trigger names (to-do and dating-app results) are set true. `storyName` names the
    // story in messages. False (logged) when the text is not a story; the manager then has none.
    bool InitNewStory(const std::string& assetJson, const std::optional<std::vector<std::string>>& outertriggerlist,
                      std::string storyName = "story");
    // Installs the error callback and the variable observers; records the story's "Week".
    void ProcessLoadedStory();
    // The week's first nodes: the WeekStart flows' first nodes in tag order, then the default
    // flow's continuation. Makes the week's interaction-trigger map.
    std::vector<MessageNodePtr> StartFromHead();
    // One line of a flow (or Dummy() when it has ended), then any pending divert nodes.
    std::vector<MessageNodePtr> ContinueFlow(const std::string& flowName);
    void SelectChoice(std::int32_t indexOfChoice, const std::string& flowName);
    // Fits a just-chosen choice node to where its flow now stands: the next choices or wait condition.
    void UpdateCurrentNode(const MessageNodePtr& currentNode);
    std::vector<MessageNodePtr> GetChoices(const MessageNode& currentNode);
    // Runs the interaction flow registered for the id (any kind) once; Dummy() when none is.
    MessageNodePtr TriggerInteractionFlow(std::int32_t interactID);

    // The variable's value; nothing when the story does not define it.
    std::optional<ink::Value> GetStoryVariable(const std::string& varName) const;
    void SetStoryVariable(const std::string& varName, std::int32_t varValue);
    void SetStoryVariable(const std::string& varName, bool varValue);

    void RegisterIntGlobalVarObserver(const std::string& name);
    void RegisterBoolGlobalVarObserver(const std::string& name);
    void RegisterInnerGlobalVarObserver(const std::string& name);  // a divert variable
    void RegisterConditionCompleteObserver(const std::string& name);

    // The manager's own StorySaveData updated from the story (the runtime is left in its default flow).
    std::shared_ptr<game::StorySaveData> SaveStory();
    // Restores a saved week into the story InitNewStory made; `savedata` becomes StorySaveData.
    // False when the saved story state cannot be used with this story (the week must start
    // afresh); a place the story no longer has is approximated, with a warning, and loads.
    bool LoadStory(std::shared_ptr<game::StorySaveData> savedata);
    // Forgets StorySaveData: the next InitNewStory starts from fresh variable maps.
    void ClearData();

    std::vector<MessageNodePtr> DebugStoryJumpTo(const std::string& knotName, const std::string& flowName);
    void DebugCheckVariableState(const std::string& varNasme);

    static MessageNodePtr ParseTags(const std::vector<std::string>& tags);

    const std::string& storyName() const { return storyName_; }

private:
    void SelectFlow(const std::string& flowName);
    // Continues one line of the flow and gives its trimmed text, the runtime back in that flow.
    std::string ContinueIn(const std::string& flowName);
    // Continue one line and read its trimmed text, dropping an opening empty or "start" line.
    void ContinueLine(const std::string& flowName, std::string& text, std::vector<std::string>& tags);
    std::vector<MessageNodePtr> BuildChoices(const std::string& flowName, bool stopAtUntagged);
    // A kept line whose tags break the protocol goes to the room of its flow's line before (or,
    // with none, of its choices; with neither it becomes an empty result): never a room 0.
    void KeepInRoomOfLineBefore(MessageNode& node, const std::string& flowName);
    // Applies a line's tag 5 to `node`: observers, a wait list, WaitForFlow.
    void ApplyWaitCondition(const MessageNodePtr& node, const std::vector<std::string>& tags);
    // Switches to flow p at path p and gives ContinueFlow(p); nothing (logged) when p is no path.
    std::optional<std::vector<MessageNodePtr>> RunFlowAtPath(const std::string& path);

    // Registers an observer whose handler leaves the runtime in the flow it found it in.
    void Observe(const std::string& name, std::function<void(const std::string&, const ink::Value&)> handler);
    void OnIntVariable(const std::string& name, std::int32_t value);
    void OnBoolVariable(const std::string& name, bool value);
    void OnDivertVariable(const std::string& name);
    void OnConditionVariable(const std::string& name, bool value);

    void LogStoryError(const std::string& where, const std::exception& error) const;
    std::string Place(const std::string& flowName) const;

    std::string storyName_ = "story";
    std::vector<std::string> fileTags_;  // the story's file-level tags
    std::map<std::string, std::int32_t> lastRoomOfFlow_;  // flow -> room of its last well-tagged line
};

}  // namespace game
