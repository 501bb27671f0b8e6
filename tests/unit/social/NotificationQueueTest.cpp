#include "game/screens/social/NotificationQueue.h"

#include <gtest/gtest.h>

using game::NotificationData;
using game::NotificationQueue;
using game::NotificationType;

namespace {

constexpr float kFrame = 1.0f / 90;

std::shared_ptr<NotificationData> Entry(int post) {
    return std::make_shared<NotificationData>(NotificationType::Post, 2003002, 83010100, std::vector<int>{}, post);
}

// Runs frames until `seconds` have passed; the times (from the start) at which entries were pushed.
struct Banners {
    NotificationQueue queue;
    std::vector<std::shared_ptr<NotificationData>> all;
    std::vector<std::pair<int, float>> pushed;  // post id, time
    float now = 0;
    std::vector<float> delays;
    std::size_t nextDelay = 0;

    void For(float seconds) {
        const float end = now + seconds;
        while (now < end) {
            now += kFrame;
            auto p = queue.Step(kFrame, all, [this] { return delays[nextDelay++ % delays.size()]; });
            if (p) pushed.emplace_back(p->PostID, now);
        }
    }
};

}  // namespace

TEST(NotificationQueue, NewEntriesArePushedOneAtATimeAfterTheirDelays) {
    Banners run;
    run.delays = {1.0f, 0.5f, 3.0f};
    for (int id : {1, 2, 3}) run.all.push_back(Entry(id));
    run.For(20);
    ASSERT_EQ(run.pushed.size(), 3u);
    for (const auto& n : run.all) EXPECT_FALSE(n->IsNew);
    // collected in the first frame; the first after its own delay, each next one after the 2.5 s
    // of the banner before it and then its own delay
    EXPECT_NEAR(run.pushed[0].second, 1.0f, 0.05f);
    EXPECT_NEAR(run.pushed[1].second, 1.0f + 2.5f + 0.5f, 0.05f);
    EXPECT_NEAR(run.pushed[2].second, 1.0f + 2.5f + 0.5f + 2.5f + 3.0f, 0.05f);
    EXPECT_EQ(run.pushed[2].first, 3);
}

TEST(NotificationQueue, EntriesMadeDuringARunWaitUntilTheQueueIsEmpty) {
    Banners run;
    run.delays = {0.5f};
    run.all = {Entry(1), Entry(2)};
    run.For(0.2f);
    run.all.push_back(Entry(3));  // arrives while two are waiting
    run.For(0.2f);
    EXPECT_TRUE(run.all[2]->IsNew);
    run.For(10);
    ASSERT_EQ(run.pushed.size(), 3u);
    EXPECT_EQ(run.pushed[2].first, 3);
    EXPECT_GT(run.pushed[2].second, run.pushed[1].second + 2.5f);
}

TEST(NotificationQueue, EntriesAlreadyPushedAreNotPushedAgain) {
    Banners run;
    run.delays = {0.5f};
    run.all = {Entry(1)};
    run.all[0]->IsNew = false;
    run.For(5);
    EXPECT_TRUE(run.pushed.empty());
}
