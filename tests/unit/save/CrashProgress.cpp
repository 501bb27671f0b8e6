#include "CrashProgress.h"

#include <string>

namespace game::test {

GameData CrashProgress(long n) {
    GameData data;
    data.Init(41);
    data.StroyDay = static_cast<std::int32_t>(1 + n % 20);
    data.PlayerAvatarIndex = static_cast<std::int32_t>(n);  // the frame, read back by the test
    for (long i = 0; i < 40; ++i) {
        auto post = std::make_shared<PostData>();
        post->ID = static_cast<std::int32_t>(3000000 + i);
        post->IsRead = (n + i) % 3 == 0;
        post->IsCommentLike.Set(static_cast<std::int32_t>(i), n % 2 == 0);
        data.PostList.push_back(post);
    }
    auto room = std::make_shared<MessageData>();
    room->ChatRoomID = 7;
    for (long i = 0; i < n % 50; ++i) room->HistoryMessage.emplace_back(NodeType::Text, 2001002, 100 + i, std::nullopt, std::vector<std::int32_t>{});
    data.MessageList.push_back(room);
    data.StorySaveData = std::make_shared<StorySaveData>();
    data.StorySaveData->InkIntegerVariableDict.Set("Frame", static_cast<std::int32_t>(n));
    data.StorySaveData->StoryJson = std::string(30'000 + n % 1000, static_cast<char>('a' + n % 26));
    return data;
}

}  // namespace game::test
