#pragma once
// An event of the story manager: the project's one signal type, whose listeners get the sender
// and the payload. Connect returns the connection that keeps a listener; it disconnects itself
// when its owner goes.
#include "base/Signal.h"

namespace game {

using EventConnection = base::Connection;

template <class Sender, class Args> using StoryEvent = base::Signal<Sender&, const Args&>;

}  // namespace game
