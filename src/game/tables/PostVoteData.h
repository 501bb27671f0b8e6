#pragma once
// One option of a post's poll, as the PostContent table gives it.
#include <cstdint>

namespace game {

struct PostVoteData {
    std::int32_t OptionID = 0;
    std::int32_t OptionTID = 0;  // text id of the option
    float Result = 0.0f;         // the share shown after voting
};

}  // namespace game
