// The trigger side of the player controller: trigger rules, flags, posts and interaction flows.
#include "engine/analytics/Analytics.h"
#include "engine/log/Log.h"
#include "game/core/GameController.h"
#include "game/data/GlobalDefine.h"
#include "game/core/PlayerController.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// Both ends belong to the range: these 20 special ids end the day in InvokeSpecial.
constexpr std::int32_t kDayEndFirst = 10000101;
constexpr std::int32_t kDayEndLast = 10000120;

// Both bounds count as endings.
bool IsEnding(std::int32_t id) {
    return id >= ToInt(SpecialTrigger::SP101_ENDING_START) && id <= ToInt(SpecialTrigger::SP199_ENDING_END);
}

}  // namespace

// Runs every rule that matches the event, in table order. An action can raise further events and
// come back here, so the event is marked as active for the length of the loop, and a repeat of an
// active event is logged and dropped.
void PlayerController::InvokeTrigger(TriggerType type, std::int32_t triggerID) {
    if (dispatching_.IsDispatching(type, triggerID)) {
        engine::Log::Error(fmt::format("Trigger cycle: rules {} lead back to {} {}, which is still being dispatched; skipped",
                                       dispatching_.RuleChain(type, triggerID), EnumName(type), triggerID));
        return;
    }
    const TableController* tables = TableController::Instance();
    if (!tables) return;
    TriggerDispatchGuard::Scope scope(dispatching_, type, triggerID);
    for (const auto& [ruleID, rule] : tables->_TriggerTable) {
        if (rule.TriggerType != type || rule.TriggerID != triggerID) continue;
        // Nested events have removed their entries by now, so the guard's last entry is again this
        // event's own.
        scope.SetRule(ruleID);
        RunRule(rule, scope);
    }
}

// Mirrors which actions end in InvokeTrigger: endings and the dating app do not, a flag already
// set does not, and neither does a post without a row or one from the player's account. Keep it in
// step with InvokeSpecial, InvokeFlag and InsertPost.
bool PlayerController::ActionRaises(TriggerType targetType, std::int32_t targetID) const {
    switch (targetType) {
        case TriggerType::SPECIAL:
            return !IsEnding(targetID) && targetID != ToInt(SpecialTrigger::DatingApp);
        case TriggerType::FLAG:
            return !GetFlag(targetID);
        case TriggerType::POST: {
            const TableController* tables = TableController::Instance();
            const PostTableData* row = tables ? tables->_PostTable.Find(targetID) : nullptr;
            return row && row->AccountID != GlobalDefine::PlayerAccountID;
        }
        default:
            return false;
    }
}

// Tests for a cycle before the action starts, because InvokeTrigger would refuse only after the
// side effects. If post 5 had a rule targeting post 5, InsertPost would otherwise replace the post
// and add a second notification.
void PlayerController::RunRule(const TriggerTableData& rule, TriggerDispatchGuard::Scope&) {
    if (ActionRaises(rule.TargetType, rule.TargetID) && dispatching_.IsDispatching(rule.TargetType, rule.TargetID)) {
        engine::Log::Error(fmt::format(
            "Trigger cycle: rules {} lead back to {} {}, which is still being dispatched; rule {} skipped",
            dispatching_.RuleChain(rule.TargetType, rule.TargetID), EnumName(rule.TargetType), rule.TargetID, rule.Id));
        return;
    }
    switch (rule.TargetType) {
        case TriggerType::SPECIAL: InvokeSpecial(rule.TargetID); break;
        case TriggerType::POST: InsertPost(rule.TargetID); break;
        case TriggerType::FLAG: InvokeFlag(rule.TargetID); break;
        default: break;
    }
}

// Day-end ids set NextDay and then fire their rules; endings are only logged and the dating app
// only sets its flag, so rules listening for those two never run from here. NextDay does not
// change the week itself: that waits for the to-do or dating-app choice.
void PlayerController::InvokeSpecial(std::int32_t TargetUUID) {
    if (TargetUUID >= kDayEndFirst && TargetUUID <= kDayEndLast) {
        // the day's end gets a line from the phone, once, so the player knows the feed leads on
        if (!gameData->NextDay) {
            gameData->Notifications.push_back(std::make_shared<NotificationData>(
                NotificationType::Battery, 0, GlobalDefine::DayEndNotificationTextID, std::vector<std::int32_t>{}, 0));
        }
        gameData->NextDay = true;
        InvokeTrigger(TriggerType::SPECIAL, TargetUUID);
    } else if (IsEnding(TargetUUID)) {
        engine::Analytics::Log("Week", {{"Select", "21"}});
    } else if (TargetUUID == ToInt(SpecialTrigger::DatingApp)) {
        gameData->isDatingApp = true;
    } else {
        InvokeTrigger(TriggerType::SPECIAL, TargetUUID);
    }
}

// Fires a flag's rules only while the flag is not recorded. It is recorded after them, so GetFlag
// still gives false inside those rules, and a chain back to the same flag is stopped by the
// dispatch guard.
void PlayerController::InvokeFlag(std::int32_t ID) {
    if (gameData->Flags.Contains(ID)) return;
    InvokeTrigger(TriggerType::FLAG, ID);
    gameData->Flags.Set(ID, true);
}

// A flag never recorded reads as false, as does any flag while there is no progress.
bool PlayerController::GetFlag(std::int32_t ID) const {
    const bool* flag = gameData ? gameData->Flags.Find(ID) : nullptr;
    return flag && *flag;
}

void PlayerController::InsertPost(std::int32_t ID) {
    const TableController* tables = TableController::Instance();
    const PostTableData* row = tables ? tables->_PostTable.Find(ID) : nullptr;
    if (!row) {
        engine::Log::Error("Empty NewsfeedData, ID:" + std::to_string(ID));
        return;
    }
    auto post = std::make_shared<PostData>(*row);
    auto& posts = gameData->PostList;
    if (auto it = std::find_if(posts.begin(), posts.end(), [&](const auto& p) { return p->ID == ID; });
        it != posts.end()) {
        // A post inserted again replaces the old one and returns to the top of the feed.
        posts.erase(it);
    }
    if (post->AccountID() == GlobalDefine::PlayerAccountID) {
        // The player's own posts are only set aside here, with no trigger or notification;
        // InsertPlayerPost puts one into the feed.
        gameData->PlayerPost.insert(gameData->PlayerPost.begin(), post);
    } else {
        posts.insert(posts.begin(), post);
        // The post is in the feed before its rules run, and its notification comes after them. If
        // post 5's rule inserts post 6, the feed starts 6, 5 while 6 is notified first.
        InvokeTrigger(TriggerType::POST, ID);
        CheckIneractTrigger(SideFlow::Post, ID);
        gameData->Notifications.push_back(std::make_shared<NotificationData>(
            NotificationType::Post, post->AccountID(), post->ContentID(), post->TagName(), ID));
    }
    isPostDataDirty = true;
}

// Leaves PlayerPost as it is; that list is emptied at the week change.
void PlayerController::InsertPlayerPost(const std::shared_ptr<PostData>& postData) {
    gameData->PostList.insert(gameData->PostList.begin(), postData);
    InvokeTrigger(TriggerType::POST, postData->ID);
    CheckIneractTrigger(SideFlow::Post, postData->ID);
}

void PlayerController::ClearPlayerPostData() { gameData->PlayerPost.clear(); }

// Starts the story flow tied to a newsfeed action, during gameplay only, and files its first node
// like any arriving message.
void PlayerController::CheckIneractTrigger(SideFlow action, std::int32_t sideID) {
    if (GameController::CurrentGameState() != GameState::Gameplay) return;
    InkManager* ink = InkManager::Instance();
    if (!ink || !ink->StorySaveData || !ink->StorySaveData->InteractionTriggerDict) return;
    // The action is part of the key, so a post and a vote with the same id are separate entries.
    if (!ink->StorySaveData->InteractionTriggerDict->contains({action, sideID})) return;
    HandleNewMessage(ink->TriggerInteractionFlow(sideID));
}

void PlayerController::OnSelectVote(std::int32_t id) {
    InvokeTrigger(TriggerType::VOTE, id);
    CheckIneractTrigger(SideFlow::Vote, id);
}

// Compares the id of the table row, so a post without a row is never found. PlayerPost is not
// searched; null means no match.
std::shared_ptr<PostData> PlayerController::GetPostByID(std::int32_t postID) const {
    for (const auto& post : gameData->PostList) {
        const PostTableData* row = post->PostTableDataCache();
        if (row && row->Id == postID) return post;
    }
    return nullptr;
}

std::vector<std::shared_ptr<PostData>> PlayerController::GetPostsByAccountID(std::int32_t AccountID) const {
    std::vector<std::shared_ptr<PostData>> result;
    for (const auto& post : gameData->PostList) {
        if (post->AccountID() == AccountID) result.push_back(post);
    }
    return result;
}

}  // namespace game
