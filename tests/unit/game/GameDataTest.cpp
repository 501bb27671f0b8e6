/*
 * Checks the state of a running game: the settings and language of a new one, posts that read
 * their details from the loaded tables, the order of the newsfeed, and the player's likes and
 * reactions. A post finds its table row by ID, so tests that read author, time or tags need a
 * session with its tables loaded. The fixture does that before each of its tests.
 */
#include "TablesSession.h"

#include "game/data/GameData.h"
#include "game/data/GlobalDefine.h"

#include <gtest/gtest.h>

using namespace game;
using game::GameSession;
using game::test::TablesSession;

namespace {

TEST(GameData, NewGameSettingsAndLanguageFromTheDevice) {
    GameData data;
    EXPECT_EQ(data.StroyDay, 1);
    EXPECT_FALSE(data.Music);
    EXPECT_EQ(data.SaveTime, DateTime::MinValue());
    EXPECT_EQ(data.Language, 0);
    // Of the device languages tried, 6, 40 and 41 select 41 and the others fall back to 10.
    struct Case {
        std::int32_t device, language;
    } cases[] = {{6, 41}, {40, 41}, {41, 41}, {10, 10}, {14 /* French */, 10}, {42, 10}};
    for (const auto& c : cases) {
        GameData game;
        game.Init(c.device);
        EXPECT_EQ(game.Language, c.language) << "device " << c.device;
        EXPECT_TRUE(game.Music && game.SoundEffect && game.MessageWaiting);
    }
    // Init without an argument takes the language from the session's platform, so the session must
    // exist and be set before the call.
    GameSession run{TablesSession(test::GoodTables())};
    run.engine().platform().SetLanguage(40);
    GameData fromDevice;
    fromDevice.Init();
    EXPECT_EQ(fromDevice.Language, 41);
}

struct PostDataTest : ::testing::Test {
    // The session is declared first because members are initialised in order and the reference
    // below points into it.
    GameSession run{TablesSession(test::GoodTables())};
    TableController& tables = run.tables();
    void SetUp() override { ASSERT_TRUE(tables.InitCSV()) << tables.loadError(); }
    std::shared_ptr<PostData> Post(std::int32_t id, bool read) {
        // Find is dereferenced unchecked, so the id must exist in the loaded tables.
        auto post = std::make_shared<PostData>(*tables._PostTable.Find(id));
        post->IsRead = read;
        return post;
    }
    static std::vector<std::int32_t> Ids(const GameData& data) {
        std::vector<std::int32_t> ids;
        for (const auto& p : data.PostList) ids.push_back(p->ID);
        return ids;
    }
};

TEST_F(PostDataTest, ReadsItsRowsFromTheTables) {
    PostData post;
    post.ID = 3010100;
    EXPECT_EQ(post.AccountID(), 2003002);
    EXPECT_EQ(post.Time(), DateTime::Date(2021, 8, 8, 10, 30));
    EXPECT_EQ(post.ImageName(), "GhostGate");
    EXPECT_EQ(post.ContentID(), 83010100);
    EXPECT_EQ(post.Like(), 42);
    EXPECT_EQ(post.TagName(), (std::vector<std::int32_t>{2001002, 2001004}));
    ASSERT_EQ(post.GetCommentDataList().size(), 2u);
    EXPECT_EQ(post.GetCommentDataList()[0]->Id, 3010101);
    ASSERT_EQ(post.GetPlayerReplyOption().size(), 1u);
    EXPECT_EQ(post.GetPlayerReplyOption()[0]->Id, 3010141);
}

// A lookup that fails is logged, and the accessors then return empty values, so callers get 0 or
// an empty list instead of an exception.
TEST_F(PostDataTest, AMissingPostIsLoggedAndReadsAsEmpty) {
    engine::LogCapture log;
    PostData post;
    post.ID = 42;
    EXPECT_EQ(post.AccountID(), 0);
    EXPECT_EQ(post.Time(), DateTime::MinValue());
    EXPECT_TRUE(post.TagName().empty());
    EXPECT_TRUE(log.Contains("Data not exist, _PostDataTable , ID = 42"));
}

TEST_F(PostDataTest, CachedRowsFollowAReload) {
    PostData post(*tables._PostTable.Find(3010400));
    EXPECT_EQ(post.AccountID(), 2001004);
    // The read above has cached the row, and this reload destroys it. The post has to notice that
    // and fetch the new row, or it would read through a dangling pointer.
    ASSERT_TRUE(tables.InitCSV());  // the old rows are gone
    EXPECT_EQ(post.PostTableDataCache(), tables._PostTable.Find(3010400)) << "looked up again in the new tables";
    EXPECT_EQ(post.Like(), 7);
}

TEST_F(PostDataTest, SortBackwardPutsUnreadFirstThenNewestFirst) {
    GameData data;
    data.PostList = {Post(3010100, true), Post(3010400, false), Post(3020100, false)};
    data.SortNewsfeedList(false);
    EXPECT_EQ(Ids(data), (std::vector<std::int32_t>{3020100, 3010400, 3010100}));

    data.PostList = {Post(3020100, true), Post(3010100, false), Post(3010400, false)};
    data.SortNewsfeedList(false);
    EXPECT_EQ(Ids(data), (std::vector<std::int32_t>{3010400, 3010100, 3020100})) << "a read post goes last, however new";

    data.SortNewsfeedList(true);
    EXPECT_EQ(Ids(data), (std::vector<std::int32_t>{3010100, 3010400, 3020100})) << "forward: oldest first";
}

// The greater post stands earlier in the backward order. When the read states differ the result is
// exactly -1 or 1; when they agree only the sign is checked.
TEST_F(PostDataTest, Comparer) {
    auto readOld = Post(3010100, true), unreadOld = Post(3010100, false), unreadNew = Post(3020100, false);
    EXPECT_EQ(GameData::PostDataComparer(*readOld, *unreadNew), -1);
    EXPECT_EQ(GameData::PostDataComparer(*unreadNew, *readOld), 1);
    EXPECT_LT(GameData::PostDataComparer(*unreadOld, *unreadNew), 0);
    EXPECT_GT(GameData::PostDataComparer(*unreadNew, *unreadOld), 0);
    EXPECT_EQ(GameData::PostDataComparer(*unreadOld, *unreadOld), 0);
}

// Likes and reactions are kept in the post under the comment's id, so no tables are needed here.
// SetCommentLike toggles, and a comment never touched reads as unliked with an empty reaction.
TEST(PostData, CommentLikesAndReactions) {
    PostData post;
    EXPECT_FALSE(post.GetCommentLikeState(5));
    post.SetCommentLike(5);
    EXPECT_TRUE(post.GetCommentLikeState(5));
    post.SetCommentLike(5);
    EXPECT_FALSE(post.GetCommentLikeState(5)) << "twice leaves it unliked";
    EXPECT_EQ(post.GetCommentEmoji(9), "");
    post.SetCommentEmoji(9, "RedHeart");
    EXPECT_EQ(post.GetCommentEmoji(9), "RedHeart");
    post.SetEmojiImage("FaceWithTearsOfJoy");
    EXPECT_EQ(post.EmojiFileName, "FaceWithTearsOfJoy");
    post.SetVote(3010151);
    post.SetPlayerReply(3010441);
    EXPECT_EQ(post.VoteID, 3010151);
    EXPECT_EQ(post.PlayerReplyID, 3010441);
}

}  // namespace
