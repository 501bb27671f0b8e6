#pragma once
// The progress the crash test's writer saves at frame n: every part of it derives from n, so the
// test can tell which frame a stored progress came from and that it is whole.
#include "game/data/GameData.h"

namespace game::test {

GameData CrashProgress(long n);

}  // namespace game::test
