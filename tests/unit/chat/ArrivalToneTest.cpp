// The tones of what arrives while the player looks elsewhere: a line in a room that is not the
// open conversation, and a push banner. Both play on the effect source, as the bubble and the
// click do, so they follow the sound-effect setting the same way.
#include "ChatScreenTest.h"
#include "game/data/GlobalDefine.h"
#include "game/widgets/AudioManager.h"
#include "game/screens/chat/ChatOpener.h"
#include "game/screens/chat/RoomMessageTone.h"
#include "game/screens/chat/UIMessage.h"
#include "game/screens/social/UIPushNotification.h"

namespace game::test {
namespace {

struct ArrivalToneTest : ChatScreenTest {
    ArrivalToneTest() {
        engine().scene().CreateObject("RoomMessageTone").AddComponent<RoomMessageTone>();
        audio = AudioManager::Instance();
    }
    // The clip the effect source was last given after `step`, empty when none.
    template <class Step> std::string EffectAfter(Step step) {
        audio->ButtonSound->clip.clear();
        step();
        Frames(2);
        return audio->ButtonSound->clip;
    }
    void Line(MessageData& room, std::int32_t account, NodeType frame = NodeType::Text) {
        room.AddToHistory(frame, account, 50101002, std::string("None"), {});
    }
    AudioManager* audio = nullptr;
};

TEST_F(ArrivalToneTest, ALineOfAnotherInAClosedRoomHasTheRoomToneAtTheEffectsVolume) {
    auto family = AddRoom(2002001, 3);
    auto council = AddRoom(2002002, 2);
    EXPECT_EQ(EffectAfter([] {}), "") << "the rooms the progress had when first seen are no news";

    struct Case {
        const char* what;
        NodeType frame;
        std::int32_t account;
        const char* clip;
    };
    const Case cases[] = {
        {"a text of another account", NodeType::Text, 2001009, "Audio/RoomMessage"},
        {"a sticker", NodeType::Sticker, 2001009, "Audio/RoomMessage"},
        {"the player's own line", NodeType::Text, GlobalDefine::PlayerAccountID, ""},
        {"a time-skip separator alone", NodeType::Period, 2001009, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EffectAfter([&] { Line(*council, c.account, c.frame); }), c.clip) << c.what;

    // A room that appears (a first line from someone new) is news too; with the sound effects
    // off the tone plays as every effect does, at volume 0.
    audio->UpdateEffectVolume(0);
    EXPECT_EQ(EffectAfter([&] { AddRoom(2001007, 1); }), "Audio/RoomMessage");
    EXPECT_FLOAT_EQ(audio->ButtonSound->volume(), 0.0f);
}

TEST_F(ArrivalToneTest, TheOpenConversationHasItsOwnBubbleAndNoRoomTone) {
    auto family = AddRoom(2002001, 3);
    auto council = AddRoom(2002002, 2);
    OpenChatRoom(registry(), family);
    Frames(30);
    ASSERT_TRUE(registry().StackContain(UITAG::Message));
    EXPECT_EQ(RoomMessageTone::OpenRoom(), family.get());
    EXPECT_EQ(EffectAfter([&] { Line(*family, 2001009); }), "") << "the open room";
    EXPECT_EQ(EffectAfter([&] { Line(*council, 2001009); }), "Audio/RoomMessage") << "another room while one is open";

    registry().GetController<UIMessage>(UITAG::Message)->Close();
    Frames(60);
    EXPECT_EQ(RoomMessageTone::OpenRoom(), nullptr);
    EXPECT_EQ(EffectAfter([&] { Line(*family, 2001009); }), "Audio/RoomMessage") << "closed again";
}

TEST_F(ArrivalToneTest, AProgressLoadedInPlaceOfAnotherIsCountedNotAnnounced) {
    AddRoom(2002001, 3);
    Frames(2);
    auto loaded = std::make_unique<GameData>();
    auto room = std::make_shared<MessageData>();
    room->ChatRoomID = 2002002;
    Line(*room, 2001009);
    loaded->MessageList.push_back(room);
    EXPECT_EQ(EffectAfter([&] { player().SetGameData(std::move(loaded)); }), "");
    EXPECT_EQ(EffectAfter([&] { Line(*room, 2001009); }), "Audio/RoomMessage");
}

TEST_F(ArrivalToneTest, ABannerComesInWithItsOwnTone) {
    auto& all = player().gameData->Notifications;
    all.push_back(std::make_shared<NotificationData>(NotificationType::Battery, 0, 0, std::vector<std::int32_t>{}, 0));
    auto* banner = registry().GetController<UIPushNotification>(UITAG::PushNotification);
    ASSERT_NE(banner, nullptr);
    audio->UpdateEffectVolume(0);
    EXPECT_EQ(EffectAfter([&] { banner->PopNofitication(*all[0]); }), "Audio/PushBanner");
    EXPECT_FLOAT_EQ(audio->ButtonSound->volume(), 0.0f) << "at the effects volume, off here";
}

}  // namespace
}  // namespace game::test
