#pragma once
// The toolkit's callbacks (a button's onClick, a scroll view's onValueChanged) are the project's
// one signal type.
#include "base/Signal.h"

namespace engine::ui {

template <class... Args> using Signal = base::Signal<Args...>;
using base::Connection;

}  // namespace engine::ui
