#pragma once
// The owner of the player's progress (GameData) and the one who moves it on.
//
// Trigger side (PlayerControllerTriggers.cpp): a dispatcher over the Trigger table that reacts to
// game events (a post appearing, a story line entering a chat room, a watched story variable, a
// like, a vote, a to-do or dating-app choice) by inserting posts, setting flags and firing special
// ids; it also hands newsfeed actions to the interaction flows of the week's story.
//
// Story-day side (PlayerControllerStory.cpp): starts or restores the week's story, files the nodes
// it produces into the chat rooms, listens to the story manager's three events, records
// achievements and moves on to the next week. Every frame it stores the story state when a chat
// room changed and runs a due autosave.
#include "game/data/GameData.h"
#include "game/base/Singleton.h"
#include "game/core/TriggerDispatchGuard.h"
#include "game/story/MessageData.h"
#include "game/story/StoryEvent.h"
#include "game/story/StoryEventArgs.h"
#include "game/tables/TableController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class InkManager;
class TriggerTableData;

class PlayerController : public Singleton<PlayerController> {
public:
    std::unique_ptr<GameData> gameData;
    bool isPostDataDirty = false;     // posts changed; read by the newsfeed
    bool isMessageDataDirty = false;  // chat rooms changed; the story state is stored next frame
    bool isAutoSave = false;          // an autosave is due next frame
    bool isSaveRequested = false;     // the progress is written under "Save" at the frame's save point

    // ---- triggers and the newsfeed
    void InvokeTrigger(TriggerType TriggerType, std::int32_t triggerID);
    void InvokeSpecial(std::int32_t TargetUUID);
    void InvokeFlag(std::int32_t ID);
    bool GetFlag(std::int32_t ID) const;
    void InsertPost(std::int32_t ID);
    void InsertPlayerPost(const std::shared_ptr<PostData>& postData);
    void ClearPlayerPostData();
    void CheckIneractTrigger(SideFlow action, std::int32_t sideID);
    void OnSelectVote(std::int32_t id);
    std::shared_ptr<PostData> GetPostByID(std::int32_t postID) const;
    std::vector<std::shared_ptr<PostData>> GetPostsByAccountID(std::int32_t AccountID) const;

    // ---- story days
    // A new game's progress, then the new game's rules.
    void Init();
    // Makes `data` the progress (a loaded game).
    void SetGameData(std::unique_ptr<GameData> data);
    void InitMessageSystem(bool isNew);
    void ResetInkCallback();
    void InitNewMessage();
    void LoadMessage();
    // Reads the tables and the current week's story from disk again and keeps the progress: the
    // story's state is stored, the tables reloaded (a table that fails keeps the previous load,
    // and the error is returned) and the week's story restored from the stored state, with its
    // interaction triggers. Lines that were waiting no longer wait, as after a load. For writers,
    // in a --debug run.
    TableLoadResult ReloadContent();
    // Starts the current week again from its head, for a saved story state that cannot be used.
    void RestartWeek();
    // Files a node that arrives outside its room's own flow. A room that waits on the player's
    // choice keeps it in its WaitingNodes until the choice is made.
    void HandleNewMessage(const MessageNodePtr& newMessage);
    // Files the room's waiting lines in order, while the room does not wait on a choice (or
    // regardless, `evenBehindChoice`, at the end of a week).
    void FileWaitingNodes(MessageData& room, bool evenBehindChoice = false);
    void MakeNewMessageTop(const std::shared_ptr<MessageData>& target);
    void OnWaitingComplete(InkManager& sender, const WaitingCompleteEventArgs& args);
    void OnGlobalVariableChange(InkManager& sender, const GlobalVarChangedEventArgs& args);
    void OnAchievementComplete(InkManager& sender, const AchievementEventArgs& args);
    bool GetAchievement(std::int32_t id) const;
    void NextStoryDay();
    void ClearPreviousOption();
    void AddNextWeekTodoList(const std::vector<std::int32_t>& list);
    void NextWeekFromDatingApp(const std::vector<std::string>& triggerList);
    void SetMessageDataDirty() { isMessageDataDirty = true; }
    void SetAutoSaveFlag() { isAutoSave = true; }
    // Record 0 becomes record 1; the progress as it stands becomes record 0.
    void AutoSave();
    // Asks for the progress to be written under "Save" at the end of this frame.
    void RequestSave() { isSaveRequested = true; }
    // The frame's one save point, run once every update of the frame is done (the session hooks it
    // to the end of the frame): the story state is stored when a chat room changed, then "Save"
    // is written when asked for, then a due autosave runs. Rooms, story state, posts and flags are
    // therefore always saved together.
    void SavePoint();

    // ---- settings and unread questions
    bool GetMusic() const { return gameData->Music; }
    void SetMusic(bool on) { gameData->Music = on; }
    bool GetSoundEffect() const { return gameData->SoundEffect; }
    void SetSoundEffect(bool on) { gameData->SoundEffect = on; }
    bool GetMessageWaiting() const { return gameData->MessageWaiting; }
    void SetMessageWaiting(bool on) { gameData->MessageWaiting = on; }
    bool IsNewsfeedUnread() const;
    bool IsNotificationUnread() const;
    bool IsMessageUnread() const;
    void SetAllNotificationRead();

    // The preferences key of an achievement: "Achievement007".
    static std::string AchievementKey(std::int32_t id);
    // The story resource of a week: "InkStory/Week03".
    static std::string StoryPath(std::int32_t week);
    // How many of this controller's handlers each story event holds (0 or 1 between restarts).
    std::size_t AttachedHandlerCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RunRule(const TriggerTableData& rule, TriggerDispatchGuard::Scope& scope);
    // Whether the rule's action would raise (type, id) again.
    bool ActionRaises(TriggerType targetType, std::int32_t targetID) const;
    // Loads the week's story into the story manager; false (logged) when it is missing.
    bool LoadStoryText(const std::string& path, std::string& text) const;
    void FileFirstNode(const MessageNodePtr& node);
    void FileIntoRoom(const std::shared_ptr<MessageData>& room, const MessageNodePtr& node);

    TriggerDispatchGuard dispatching_;
    std::vector<EventConnection> variableHandlers_, waitingHandlers_, achievementHandlers_;
    base::Connection languageSource_;  // the tables ask this controller for the player's language
};

}  // namespace game
