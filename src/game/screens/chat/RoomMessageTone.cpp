/*
 * Compares the length of each room's history with the length noted a frame earlier and plays one
 * sound when another account wrote in a room that is not on view. Update drives it: it picks the
 * progress, asks OpenRoom which room to leave out and lets Arrived compare and recount. The counts
 * belong to one progress, so they are dropped when it changes or goes away.
 */
#include "game/screens/chat/RoomMessageTone.h"

#include "engine/log/Log.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/screens/chat/UIMessage.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// Whether the room's entries from `from` on hold one of another account.
bool OthersWroteFrom(const MessageData& room, std::size_t from) {
    const auto& entries = room.HistoryMessage;
    return from < entries.size() && std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(from), entries.end(),
                                                [](const History& h) { return !h.isPlayer() && h.Frame != NodeType::Period; });
}

}  // namespace

const MessageData* RoomMessageTone::Arrived(Counts& seen, const std::vector<std::shared_ptr<MessageData>>& rooms, const MessageData* open) {
    Counts now;
    const MessageData* arrived = nullptr;
    for (const auto& room : rooms) {
        if (!room) continue;
        const auto before = seen.find(room);
        // With 5 entries counted before and 7 now, entries 5 and 6 are looked at.
        const std::size_t was = before == seen.end() ? 0 : before->second;
        // (fewer entries than before: the room was filled anew, and is looked at whole)
        const std::size_t from = was > room->HistoryMessage.size() ? 0 : was;
        // The open room is passed over here but still counted below, so its lines are not
        // announced once it closes.
        if (!arrived && room.get() != open && OthersWroteFrom(*room, from)) arrived = room.get();
        now[room] = room->HistoryMessage.size();
    }
    // The new map replaces the old one, so rooms that left the list drop out.
    seen = std::move(now);
    return arrived;
}

const MessageData* RoomMessageTone::OpenRoom() {
    UIController* ui = UIController::Instance();
    // (asking for a conversation that is not on the stack would make one)
    if (!ui || !ui->StackContain(UITAG::Message)) return nullptr;
    const auto* chat = ui->GetController<UIMessage>(UITAG::Message);
    return chat ? chat->room().get() : nullptr;
}

void RoomMessageTone::Update(float) {
    PlayerController* player = PlayerController::Existing();
    const GameData* progress = player ? player->gameData.get() : nullptr;
    if (!progress) {
        progress_ = nullptr;
        seen_.clear();
        return;
    }
    if (progress != progress_) {
        progress_ = progress;
        seen_.clear();
        // The result is dropped on purpose: this call just fills the counts.
        Arrived(seen_, progress->MessageList, nullptr);
        return;
    }
    const MessageData* room = Arrived(seen_, progress->MessageList, OpenRoom());
    if (!room) return;
    engine::Log::Info(fmt::format("Room tone: a line in room {}", room->ChatRoomID));
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->ButtonSound)
        audio->PlayButtonSound(SoundEffect::RoomMessage);
}

}  // namespace game
