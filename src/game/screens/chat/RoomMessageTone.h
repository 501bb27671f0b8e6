#pragma once
// The tone of a line arriving in a room that is not open. Every frame it looks at the entries each
// chat room gained since the frame before: a room other than the one the conversation screen
// shows that gained an entry of another account (a time-skip separator is none) plays the
// RoomMessage effect, once for the frame, on the effect source, so it follows the sound-effect
// setting as every effect does. The open room's own lines have the conversation's
// bubble. A progress seen for the first time (a new game, a loaded one) is counted, not
// announced.
#include "engine/core/Component.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace game {

class GameData;
class MessageData;

class RoomMessageTone : public engine::Component {
public:
    // The entries of each room, by the room's identity.
    using Counts = std::map<std::weak_ptr<const MessageData>, std::size_t, std::owner_less<>>;

    // Counts the rooms' entries into `seen`; the first room other than `open` with an entry of
    // another account past the count `seen` held for it (a room new to `seen` held none), or null.
    static const MessageData* Arrived(Counts& seen, const std::vector<std::shared_ptr<MessageData>>& rooms, const MessageData* open);
    // The room the conversation screen shows; null when it is closed.
    static const MessageData* OpenRoom();

protected:
    void Update(float dt) override;

private:
    const GameData* progress_ = nullptr;  // the progress `seen_` counts
    Counts seen_;
};

}  // namespace game
