// The post card, the newsfeed and the profile on the shipped templates and tables, headless.
#include "../framework/ScreenStack.h"
#include "../widgets/ScreenFixture.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/UITextPopUp.h"
#include "game/screens/ScreenTypes.h"
#include "game/screens/social/NewsfeedPostVoteOption.h"
#include "game/screens/common/SlidePanel.h"
#include "game/screens/social/UINewsfeed.h"
#include "game/screens/social/UINewsfeed_Post.h"
#include "game/screens/social/UINewsfeed_Post_Comment.h"
#include "game/screens/social/UINewsfeed_SinglePost.h"
#include "game/screens/social/UIProfile.h"
#include "game/screens/social/UIPushNotification.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace game;

namespace {

// Drives the screens by calling their handlers directly and reads the results from the post data,
// the widgets and the recorded events. Each test starts with a new GameData and an empty event
// list.
struct PostCardTest : widget_test::ScreenFixture {
    PlayerController* player = nullptr;
    engine::MemoryAnalyticsSink events;
    // Declared after the sink it refers to. Members are destroyed in reverse order, so the
    // redirection ends before the sink is gone.
    engine::ScopedAnalyticsSink scoped{events};

    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // player still null.
        ASSERT_TRUE(session.LoadTables());
        player = &session.player();
        player->gameData = std::make_unique<GameData>();
        player->gameData->Init(10);
    }
    // The tests count 90 frames to a second, so 27 frames stand for 0.3 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Builds a new PostData from the table row on each call, so two posts with the same id still
    // keep their own likes, votes and replies. The id has to be in the post table.
    std::shared_ptr<PostData> Post(int id) {
        const PostTableData* row = TableController::Instance()->_PostTable.Find(id);
        EXPECT_NE(row, nullptr) << id;
        return std::make_shared<PostData>(*row);
    }
    UINewsfeed& Feed(std::initializer_list<int> ids) {
        // The posts go into the list before Show(), which builds the feed from it. They are added
        // to whatever the list already holds.
        for (int id : ids) player->gameData->PostList.push_back(Post(id));
        auto* feed = screens->GetController<UINewsfeed>(UITAG::Newsfeed);
        feed->Show();
        return *feed;
    }
    // The card of post `id`: cards are made near the view only, so the feed is looked down.
    UINewsfeed_Post& Card(UINewsfeed& feed, int id) {
        auto& scroll = PartGet<engine::ui::ScrollRect>(feed, "Scroll");
        // Step 10 is the position 1.0, the top, and each further step goes down by a tenth. The
        // existing cards are searched before the view moves, so a card already made is returned
        // without scrolling.
        for (int step = 10; step >= 0; --step) {
            for (auto* card : feed.cards())
                if (card->postID() == id) return *card;
            // (no layout step runs here: the feed is laid out by hand)
            engine::ui::ForceLayout(feed.gameObject());
            // Any scrolling still under way has to end first, or it could carry the view off the
            // position set next.
            scroll.StopMovement();
            scroll.SetVerticalNormalizedPosition(static_cast<float>(step) / 10);
            // The list makes cards for the part in view when it is refreshed, and no frame runs
            // here to do it.
            PartGet<engine::ui::RecycledList>(feed, "Scroll/Content").Refresh();
        }
        ADD_FAILURE() << "no card for " << id;
        return *feed.cards().front();
    }
    // Counts parameters, not events: each comparison adds 0 or 1, so an event counts once for its
    // matching "Select" value.
    int Count(const std::string& name, const std::string& select) const {
        int n = 0;
        for (const auto& e : events.events)
            for (const auto& [k, v] : e.params) n += e.name == name && k == "Select" && v == select;
        return n;
    }
};

}  // namespace

TEST_F(PostCardTest, LongTextsFoldInListsOfMoreThanThreePostsAndATapUnfolds) {
    UINewsfeed& three = Feed({3010400, 3010300, 3010200});
    EXPECT_FALSE(Card(three, 3010400).folded()) << "three posts never fold";
    // The text is long enough to fold, so it is the number of posts that keeps it open.
    EXPECT_GT(PartGet<engine::ui::Label>(Card(three, 3010400), "Content").lineCount(), UINewsfeed_Post::kFoldAbove);

    // The fourth post takes the list over the limit of three. UpdatePost() has to run for the feed
    // to notice it.
    player->gameData->PostList.push_back(Post(3010100));
    three.UpdatePost();
    // Looked up again, because a card reference taken before the update need not be the one that
    // shows this post now.
    UINewsfeed_Post& dask = Card(three, 3010400);
    EXPECT_TRUE(dask.folded());
    // The folded label is one line longer than kFoldTo and contains "See more".
    EXPECT_EQ(PartGet<engine::ui::Label>(dask, "Content").lineCount(), UINewsfeed_Post::kFoldTo + 1);
    EXPECT_NE(PartGet<engine::ui::Label>(dask, "Content").text().find("See more"), std::string::npos);
    EXPECT_FALSE(Card(three, 3010300).folded()) << "a short text is never folded";

    dask.OnClickPost();  // the first tap unfolds in place
    EXPECT_EQ(PartGet<engine::ui::Label>(dask, "Content").text().find("See more"), std::string::npos);
    EXPECT_FALSE(screens->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost)->IsShow());
    dask.OnClickPost();  // the second opens the post
    EXPECT_TRUE(screens->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost)->IsShow());
}

TEST_F(PostCardTest, TheFeedShowsTenThenFiveMoreAndMarksWhatItShowsRead) {
    std::vector<int> ids;
    // Two ids alternate to give eleven entries. Repeating them is fine, as each entry becomes a
    // PostData of its own.
    for (int i = 0; i < 11; ++i) ids.push_back(i % 2 ? 3010300 : 3020300);
    for (int id : ids) player->gameData->PostList.push_back(Post(id));
    auto* feed = screens->GetController<UINewsfeed>(UITAG::Newsfeed);
    feed->Show();
    // The first page ends at ten, which leaves one post behind the button. Posts are marked read
    // as they are shown, so the feed still counts as unread.
    EXPECT_EQ(feed->postsShown(), 10u);
    EXPECT_TRUE(PartGet<engine::ui::Button>(*feed, "Scroll/Content/ReadMore").gameObject().activeSelf());
    EXPECT_TRUE(player->IsNewsfeedUnread()) << "the eleventh post has not been shown";
    feed->OnClickReadMorePost();
    // A further page holds up to five, but one post was left: 10 + 1 = 11. With nothing more to
    // show, the button goes.
    EXPECT_EQ(feed->postsShown(), 11u);
    EXPECT_FALSE(PartGet<engine::ui::Button>(*feed, "Scroll/Content/ReadMore").gameObject().activeSelf());
    EXPECT_FALSE(player->IsNewsfeedUnread());
}

TEST_F(PostCardTest, LikesToggleButTheFirstLikeStays) {
    UINewsfeed& feed = Feed({3010300});
    UINewsfeed_Post& card = Card(feed, 3010300);
    EXPECT_EQ(PartGet<engine::ui::Label>(card, "Reply/LikeCount").text(), "212");
    EXPECT_EQ(PartGet<engine::ui::Image>(card, "Reply/Like").sprite.path, std::string("UI/Common/LikeBorder"));
    card.OnClickLike();
    EXPECT_TRUE(card.postData()->IsLike);
    // The shown count is the table's 212 plus the player's own like. An unlike takes that one off
    // again.
    EXPECT_EQ(PartGet<engine::ui::Label>(card, "Reply/LikeCount").text(), "213");
    EXPECT_EQ(PartGet<engine::ui::Image>(card, "Reply/Like").sprite.path, std::string("UI/Common/LikeColored"));
    card.OnClickLike();
    EXPECT_FALSE(card.postData()->IsLike);
    // IsLike follows the button, while FirstLike records that the post was liked once and survives
    // the unlike.
    EXPECT_TRUE(card.postData()->FirstLike);
    card.OnClickLike();
    EXPECT_EQ(Count("PostEmoji", "like"), 2) << "every like is logged, an unlike is not";
}

TEST_F(PostCardTest, AnEmojiOnAPostNotLikedLikesItAndLogsTwice) {
    UINewsfeed& feed = Feed({3010300});
    UINewsfeed_Post& card = Card(feed, 3010300);
    card.OnClickEmoji("EM18");
    EXPECT_TRUE(card.postData()->IsLike);
    EXPECT_EQ(card.postData()->EmojiFileName, "EM18");
    EXPECT_EQ(PartGet<engine::ui::Image>(card, "Reply/Like").sprite.path, "Emoji/EM18");
    // One tap does two things, setting the emoji and liking the post, and each logs an event. Both
    // carry the chosen emoji's name, so the like is not logged as a plain "like".
    EXPECT_EQ(Count("PostEmoji", "sad"), 2);
    EXPECT_FALSE(PartOf(card, "EmojiSelectPanel").activeSelf());
}

TEST_F(PostCardTest, ADoubleTapOnThePictureLikesWithinAFifthOfASecond) {
    UINewsfeed& feed = Feed({3010300});
    UINewsfeed_Post& card = Card(feed, 3010300);
    card.OnClickImage();
    Frames(30);  // a third of a second later: no double tap
    // At 90 frames a second, 30 frames are 0.33 s, past the limit of 0.2 s. This tap is too late
    // to finish the pair and counts as the first tap of a new one.
    card.OnClickImage();
    EXPECT_FALSE(card.postData()->IsLike);
    // 9 frames are 0.1 s, so the third tap pairs with the second one.
    Frames(9);
    card.OnClickImage();
    EXPECT_TRUE(card.postData()->IsLike);
    EXPECT_TRUE(card.postData()->FirstLike);
}

TEST_F(PostCardTest, HoldingTheLikeButtonOpensTheEmojiPanelAndThePressTimeAddsUp) {
    UINewsfeed& feed = Feed({3010300});
    UINewsfeed_Post& card = Card(feed, 3010300);
    card.OnPointerDown();
    Frames(27);  // 0.3 s
    card.OnPointerUp();
    EXPECT_FALSE(PartOf(card, "EmojiSelectPanel").activeSelf());
    card.OnPointerDown();
    // The second press alone is shorter than the first, which did not open the panel. It opens
    // because the times add up: 27 + 19 = 46 frames, about 0.51 s.
    Frames(19);  // 0.21 s more
    EXPECT_TRUE(PartOf(card, "EmojiSelectPanel").activeSelf());
    engine::Object* em20 = PartOf(card, "EmojiSelectPanel").Find("EM20");
    ASSERT_NE(em20, nullptr);
    // Entering an emoji selects it, and releasing the button confirms the choice and closes the
    // panel. No separate click is involved.
    card.OnEnterEmoji(*em20);
    card.OnPointerUp();
    EXPECT_FALSE(PartOf(card, "EmojiSelectPanel").activeSelf());
    EXPECT_EQ(card.postData()->EmojiFileName, "EM20");
    EXPECT_TRUE(card.postData()->IsLike);
    // The emoji has to be back at its normal size, since the panel's objects are used again the
    // next time it opens.
    EXPECT_EQ(em20->rect().localScale.x, 1);
}

TEST_F(PostCardTest, RepliesCountOnceChosenAndClearTheRedDot) {
    UINewsfeed& feed = Feed({3010200});
    UINewsfeed_Post& card = Card(feed, 3010200);
    // three comments (two shown before the comments are opened) and two reply options
    EXPECT_EQ(PartGet<engine::ui::Label>(card, "Reply/CommentCount").text(), "3");
    EXPECT_TRUE(PartOf(card, "Reply/ReplyButton/Reddot").activeSelf());
    EXPECT_EQ(card.comments().size(), 2u);
    // The reply raises the total from 3 to 4, but the visible comments from 2 to 3: the hidden
    // comment stays hidden. The player's reply is placed last.
    card.OnSelectReply(3010241);
    EXPECT_EQ(card.postData()->PlayerReplyID, 3010241);
    // The label counts hidden comments too, so it differs from the number of comment widgets on
    // the card.
    EXPECT_EQ(PartGet<engine::ui::Label>(card, "Reply/CommentCount").text(), "4");
    EXPECT_FALSE(PartOf(card, "Reply/ReplyButton/Reddot").activeSelf());
    ASSERT_EQ(card.comments().size(), 3u);
    EXPECT_EQ(card.comments().back()->row()->Id, 3010241);
    EXPECT_EQ(Count("PostReply", "3010241"), 1);
}

TEST_F(PostCardTest, TheSinglePostListsEveryComment) {
    auto post = Post(3010200);
    player->gameData->PostList.push_back(post);
    auto* single = screens->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost);
    single->Show(post, false);
    ASSERT_NE(single->card(), nullptr);
    // The same post shows two comments in the feed, so the single view must not use that shortened
    // list.
    EXPECT_EQ(single->card()->comments().size(), 3u) << "hidden comments too, reply options not";
    // The slide takes kSlideFrames. The two extra frames make sure it has ended before the
    // position is read.
    Frames(SlidePanel::kSlideFrames + 2);
    EXPECT_FLOAT_EQ(single->gameObject().rect().anchoredPosition.x, 0);
    EXPECT_TRUE(screens->StackContain(UITAG::Newsfeed_SinglePost));
}

TEST(VoteOptionPercent, IsInWholePerCents) {
    // Results a float cannot hold exactly (0.27 is 0.27000001...) still read as whole per cents.
    const std::pair<float, const char*> cases[] = {{0.27f, "27%"}, {0.41f, "41%"}, {0.13f, "13%"}, {0.0f, "0%"}, {1.0f, "100%"}};
    // 0.41f is stored just below 0.41. Cutting off the decimals of its exact hundredfold would
    // give 40, so the value has to be rounded.
    for (const auto& [result, text] : cases) EXPECT_EQ(NewsfeedPostVoteOption::PercentText(result), text) << result;
}

TEST_F(PostCardTest, AVoteFillsTheBarsOverOneAndAHalfSeconds) {
    UINewsfeed& feed = Feed({3010100});
    UINewsfeed_Post& card = Card(feed, 3010100);
    ASSERT_GE(card.voteOptions().size(), 4u);
    EXPECT_TRUE(card.voteOptions()[2]->isClickable());
    card.voteOptions()[2]->OnClickSelectVote();
    EXPECT_EQ(card.postData()->VoteID, 3010153);
    // One vote closes the whole poll, including the options that were not chosen.
    for (auto* option : card.voteOptions()) EXPECT_FALSE(option->isClickable());
    Frames(20);
    // 20 of the 135 frames that make up 1.5 s have run. An even filling would stand at 20 / 135 *
    // 28, about 4%, so the 8% shows that the bar moves faster at the start.
    EXPECT_EQ(PartGet<engine::ui::Label>(*card.voteOptions()[2], "Percentage").text(), "8%") << "still filling, in whole per cents";
    // 160 frames in all, about 1.8 s, which is past the end of the filling.
    Frames(140);
    EXPECT_EQ(PartGet<engine::ui::Label>(*card.voteOptions()[2], "Percentage").text(), "28%");
    const float w = engine::ui::RectSize(card.voteOptions()[2]->gameObject()).x;
    // The bar's width is the result as a share of the option's width, within half a unit for
    // rounding.
    EXPECT_NEAR(engine::ui::RectSize(PartGet<engine::ui::Image>(*card.voteOptions()[2], "Bar").gameObject()).x, w * 0.28f, 0.5f);
    EXPECT_EQ(PartGet<engine::ui::Image>(*card.voteOptions()[2], "Bar").color, card.voteOptions()[2]->barColor(true));
    EXPECT_EQ(PartGet<engine::ui::Image>(*card.voteOptions()[0], "Bar").color, card.voteOptions()[0]->barColor(false));
    // The handler is called although the option is no longer clickable, so the refusal has to come
    // from the handler itself. The vote and the event count stay unchanged.
    card.voteOptions()[0]->OnClickSelectVote();
    EXPECT_EQ(card.postData()->VoteID, 3010153) << "a poll takes one vote";
    EXPECT_EQ(Count("PostVote", "3010153"), 1);
}

TEST_F(PostCardTest, ProfilesLockGroupAndRandomAccountsAndShowTheirFollowers) {
    player->gameData->PostList = {Post(3020100), Post(3010100), Post(3010300)};
    auto* profile = screens->GetController<UIProfile>(UITAG::Profile_Popup);
    profile->Show(2003002);
    // Two of the three posts in the list belong to this account. The profile leaves out the third,
    // and the count label follows the cards shown.
    EXPECT_EQ(profile->cards().size(), 2u);
    EXPECT_FALSE(PartOf(*profile, "Scroll/Content/LockLayout").activeSelf());
    EXPECT_EQ(PartGet<engine::ui::Label>(*profile, "Scroll/Content/AccountInfo/Stats/Posts/Count").text(), "2");
    EXPECT_EQ(PartGet<engine::ui::Label>(*profile, "Scroll/Content/AccountInfo/Account").text(), "tainan_today");
    for (int locked : {2004004, 2002001}) {  // a random account, a group
        // The same controller is shown again without being closed, so the cards of the previous
        // account have to be cleared as well.
        profile->Show(locked);
        EXPECT_TRUE(PartOf(*profile, "Scroll/Content/LockLayout").activeSelf()) << locked;
        EXPECT_TRUE(profile->cards().empty()) << locked;
    }
    profile->Show(2001001);  // three followers in five slots
    int shown = 0;
    engine::Object& fans = PartOf(*profile, "Scroll/Content/AccountInfo/Fans");
    // The slots are fixed objects in the template and unused ones are switched off, so the active
    // ones are counted.
    for (std::size_t i = 0; i < fans.childCount(); ++i) shown += fans.child(i)->activeSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(fans.child(0)->GetComponent<engine::ui::Image>()->sprite.path, "AvatarIcon/Avatar2001007");
}

TEST_F(PostCardTest, APostOrProfileOpenedAgainWhileLowerOnTheStackComesBackOnTop) {
    Feed({3010100});
    Frames(SlidePanel::kSlideFrames + 2);
    auto post = player->gameData->PostList.front();
    auto* single = screens->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost);
    auto* profile = screens->GetController<UIProfile>(UITAG::Profile_Popup);
    // Lists the tags from the bottom of the stack to the top, so the view the player sees comes
    // last.
    auto stack = [&] { return test::StackTags(*screens); };
    auto back = [&] {
        test::QueueBackKey(engine);
        // The frames cover reading the key as well as the closing slide. The stack is compared
        // after both.
        Frames(SlidePanel::kSlideFrames + 4);
    };
    using Tags = std::vector<UITAG>;
    // feed, the post, its author, the same post: on the stack once, on top
    single->Show(post, false);
    Frames(SlidePanel::kSlideFrames + 2);
    profile->Show(post->AccountID());
    Frames(SlidePanel::kSlideFrames + 2);
    // The post already lies below the profile. Showing it again moves that entry: feed, post,
    // profile becomes feed, profile, post.
    single->Show(post, false);
    Frames(SlidePanel::kSlideFrames + 2);
    EXPECT_EQ(stack(), (Tags{UITAG::Newsfeed, UITAG::Profile_Popup, UITAG::Newsfeed_SinglePost}));
    // One back step takes the post off completely. It must not turn up again at its earlier place
    // under the profile.
    back();
    EXPECT_EQ(stack(), (Tags{UITAG::Newsfeed, UITAG::Profile_Popup}));
    EXPECT_FALSE(single->IsShow());
    // and the same for the profile: the author, a post, the same author
    single->Show(post, false);
    Frames(SlidePanel::kSlideFrames + 2);
    // The same move in the other direction: feed, profile, post becomes feed, post, profile.
    profile->Show(post->AccountID());
    Frames(SlidePanel::kSlideFrames + 2);
    EXPECT_EQ(stack(), (Tags{UITAG::Newsfeed, UITAG::Newsfeed_SinglePost, UITAG::Profile_Popup}));
    back();
    // Two steps empty the stack down to the feed, which shows that neither view was on it twice.
    back();
    EXPECT_EQ(stack(), Tags{UITAG::Newsfeed});
    EXPECT_FALSE(single->IsShow());
    EXPECT_FALSE(profile->IsShow());
    // a post opens again, and the back key closes it
    engine::LogCapture log;
    // After all the moving, the controller's shown state and the stack still have to agree.
    // Otherwise the view would not open, or the back key would report it as not active.
    single->Show(post, false);
    Frames(SlidePanel::kSlideFrames + 2);
    EXPECT_EQ(stack(), (Tags{UITAG::Newsfeed, UITAG::Newsfeed_SinglePost}));
    EXPECT_TRUE(single->IsShow());
    back();
    EXPECT_EQ(stack(), Tags{UITAG::Newsfeed});
    EXPECT_FALSE(log.Contains("not active"));
}

TEST_F(PostCardTest, ThePhonesOwnPostAsksBeforeOpeningTheConfiguredPage) {
    auto post = Post(3901400);
    player->gameData->PostList.push_back(post);
    auto* single = screens->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost);
    single->Show(post, false);
    auto* box = screens->GetController<UITextPopUp>(UITAG::TextPopup);
    // The question waits for the end of the slide, so it is checked once right after Show() and
    // again after the slide's frames.
    EXPECT_FALSE(box->IsShow()) << "not before the view has slid in";
    Frames(SlidePanel::kSlideFrames + 2);
    ASSERT_TRUE(box->IsShow());
    EXPECT_TRUE(engine.platform().openedUrls().empty());
    // Calls the stored answer directly, in place of a tap on the button. Until then no address has
    // been handed to the platform.
    box->YesActionFunc();
    ASSERT_EQ(engine.platform().openedUrls().size(), 1u);
    EXPECT_EQ(engine.platform().openedUrls()[0], "https://velmora.example/feedback");
}

TEST_F(PostCardTest, ATappedNotificationOpensWhatItIsAbout) {
    auto post = Post(3010300);
    player->gameData->PostList.push_back(post);
    auto& all = player->gameData->Notifications;
    // The order matters: the post entry is added last, and the banner falls back to the last
    // entry.
    all.push_back(std::make_shared<NotificationData>(NotificationType::Battery, 0, 0, std::vector<std::int32_t>{}, 0));
    all.push_back(std::make_shared<NotificationData>(NotificationType::Post, 2003003, 83010300, std::vector<std::int32_t>{}, 3010300));
    auto* banner = screens->GetController<UIPushNotification>(UITAG::PushNotification);
    banner->OnClick();  // nothing waits: the banner shows the last entry
    EXPECT_TRUE(all[1]->IsRead);
    auto* single = screens->GetController<UINewsfeed_SinglePost>(UITAG::Newsfeed_SinglePost);
    EXPECT_TRUE(single->IsShow());
    // Showing some post is not enough; it has to be the one named by the entry's PostID.
    EXPECT_EQ(single->shownPostID(), 3010300);

    UIPushNotification::OnClickPushnotification(*all[0]);
    EXPECT_TRUE(all[0]->IsRead) << "a battery entry is only marked read";
    // a post that is gone opens the feed
    NotificationData gone(NotificationType::Post, 2003003, 83010300, {}, 3999900);
    // This post id is not in the player's list, so there is no avatar to show, and the result is
    // an empty optional.
    EXPECT_FALSE(UIPushNotification::GetPushNotificationAvatar(gone).has_value());
    UIPushNotification::OnClickPushnotification(gone);
    EXPECT_TRUE(screens->GetController<UINewsfeed>(UITAG::Newsfeed)->IsShow());
}
