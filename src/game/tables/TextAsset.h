#pragma once
// A text resource as the loaders hand it on: its name (for messages) and its whole text.
#include <string>

namespace game {

struct TextAsset {
    std::string name;  // the resource name it was asked for, e.g. "Account"
    std::string text;
};

}  // namespace game
