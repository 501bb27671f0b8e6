#include "game/story/RoomHost.h"

namespace game {

namespace {

RoomHost* gHost = nullptr;

}  // namespace

RoomHost* RoomHost::Current() { return gHost; }

void RoomHost::Install(RoomHost* host) { gHost = host; }

}  // namespace game
