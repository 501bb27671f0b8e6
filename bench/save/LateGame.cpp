/*
 * Builds one large progress in memory for the save benchmarks, which encode, store and load it.
 * Posts, chat rooms, story state, notifications and flags are filled in turn, and their varied
 * values come from loop indices rather than random numbers, so runs can be compared. The modulo
 * tests mix set and unset optional fields, so that the encoder meets both.
 */
#include "LateGame.h"

#include <string>

namespace savebench {

game::GameData LateGameProgress() {
    using namespace game;
    GameData data;
    data.Init(41);
    data.StroyDay = 19;
    // BM_SaveFrame_Changed indexes PostList by frame % 300 and MessageList by frame % 40, so
    // lowering these counts would send it out of bounds.
    for (int i = 0; i < 300; ++i) {
        auto post = std::make_shared<PostData>();
        post->ID = 3000000 + i * 7;
        post->IsRead = i % 5 != 0;
        post->IsLike = post->FirstLike = i % 3 == 0;
        // Gives 0 to 3 entries per post; the stride of 10 keeps keys of different posts apart.
        // Post 3 gets 4000030, 4000031 and 4000032, set to true, false, true.
        for (int c = 0; c < i % 4; ++c) post->IsCommentLike.Set(4000000 + i * 10 + c, c % 2 == 0);
        if (i % 6 == 0) post->EmojiFileName = "emoji_heart";
        if (i % 9 == 0) post->CommentEmojiFileName.Set(4000000 + i * 10, "emoji_laugh");
        post->VoteID = i % 11 == 0 ? 5000000 + i : 0;
        data.PostList.push_back(post);
    }
    for (int r = 0; r < 40; ++r) {
        auto room = std::make_shared<MessageData>();
        room->ChatRoomID = 2001100 + r;
        for (int h = 0; h < 200; ++h) {
            // Entry 17 of room 1 is a picture named photo_17 with the number 10001017; the stride
            // of 1000 leaves room for the 200 entries.
            const bool picture = h % 17 == 0;
            room->HistoryMessage.emplace_back(picture ? NodeType::Image : NodeType::Text, h % 2 ? 2001001 : 2001100 + r,
                                              10000000 + r * 1000 + h,
                                              picture ? std::optional<std::string>("photo_" + std::to_string(h)) : std::nullopt,
                                              h % 13 == 0 ? std::vector<std::int32_t>{2001002, 2001003} : std::vector<std::int32_t>{});
            room->HistoryMessage.back().Read = true;
        }
        auto node = std::make_shared<MessageNode>(NodeType::Text, 10001, 1000100 + r, 10000000 + r, 2001100 + r,
                                                  std::nullopt, std::vector<std::int32_t>{}, 2001100 + r, -1);
        node->FlowName = "DEFAULT_FLOW";
        node->Text = "the last line of the room";
        node->NodeStatus = NodeStatus::WatiForChoice;
        for (int c = 0; c < 2; ++c) {
            auto choice = std::make_shared<MessageNode>(NodeType::Text, 10002, 1000200 + c, 10000100 + c, 2001001,
                                                        std::nullopt, std::vector<std::int32_t>{}, 2001100 + r, c);
            choice->NodeStatus = NodeStatus::Normal;
            node->FollowingChoices.push_back(choice);
        }
        room->CurrentNode = node;
        data.MessageList.push_back(room);
    }
    data.StorySaveData = std::make_shared<StorySaveData>();
    data.StorySaveData->CurrentWeek = 19;
    for (int v = 0; v < 100; ++v) {
        data.StorySaveData->InkBooleanVariableDict.Set("TodoWeek" + std::to_string(v), v % 2 == 0);
        data.StorySaveData->InkIntegerVariableDict.Set("Affection" + std::to_string(v), v * 3);
    }
    // The story runtime's state text: JSON-like, 200 KB.
    std::string json = "{\"flows\":{\"DEFAULT_FLOW\":{\"callstack\":[";
    // The size is tested before each append, so the text passes 204800 bytes by less than one
    // piece before the closing brackets are added.
    for (int i = 0; json.size() < 200 * 1024; ++i)
        json += "{\"cPath\":\"week19.knot_" + std::to_string(i) + "\",\"idx\":" + std::to_string(i % 40) + ",\"exp\":false},";
    json += "]}}}";
    data.StorySaveData->StoryJson = std::move(json);
    for (int n = 0; n < 300; ++n) {
        // Odd n makes a Post notification with a nonzero last argument, even n a Message one with
        // 0; n % 40 cycles through the room ids used above.
        data.Notifications.push_back(std::make_shared<NotificationData>(
            n % 2 ? NotificationType::Post : NotificationType::Message, 2001100 + n % 40, 20000000 + n,
            std::vector<std::int32_t>{2001002}, n % 2 ? 3000000 + n : 0));
        data.Notifications.back()->IsRead = true;
        data.Notifications.back()->IsNew = false;
    }
    for (int f = 0; f < 200; ++f) data.Flags.Set(60000000 + f, true);
    data.TodoList = {15001901, 15001902};
    return data;
}

}  // namespace savebench
