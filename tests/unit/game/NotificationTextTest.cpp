/*
 * Checks the text built for a notification: a title that depends on its kind, then a body looked
 * up by number and filled with the names of the tagged accounts. The fixture supplies loaded
 * tables and a language that a test can change midway.
 */
#include "TablesSession.h"

#include "game/data/GlobalDefine.h"

#include <gtest/gtest.h>

using namespace game;
using game::GameSession;
using game::test::TablesSession;

namespace {

using NotificationTextTest = test::GoodTablesTest;

// The body is formatted only when there are tags, so text 200 without them keeps its {0} and {1}.
// An unknown account such as 77 puts a notice in the title's place.
TEST_F(NotificationTextTest, EachKind) {
    struct Case {
        NotificationData data;
        std::string text;
    } cases[] = {
        {{NotificationType::Post, 2003002, 200, {2001002, 2001004}, 3010100},
         "Tainan Today shared a new post\nTavo and Rell are here"},
        {{NotificationType::Post, 2003002, 100, {}, 3010100}, "Tainan Today shared a new post\nHello"},
        {{NotificationType::Message, 2001002, 100, {}, 0}, "Tavo\nHello"},
        {{NotificationType::Message, 2001002, 200, {}, 0}, "Tavo\n{0} and {1} are here"},  // no tags: not a format
        {{NotificationType::Achievement, 1, 0, {}, 0},
         "Achievement unlocked: <b><color=#5DA2C6>Returned With Inventory</color></b>"},
        {{NotificationType::Battery, 2001002, 0, {}, 0}, ""},         // no text of its own
        {{NotificationType::Battery, 0, 100, {}, 0}, "Hello"},        // the phone's line at a day's end
        {{NotificationType::Message, 77, 100, {}, 0}, "No such account : 77\nHello"},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalDefine::GenerateNotificationText(c.data), c.text);
    // The language is read at each call, so title, names and body switch without loading the
    // tables again.
    language = 41;
    EXPECT_EQ(GlobalDefine::GenerateNotificationText({NotificationType::Post, 2003002, 200, {2001002, 2001004}, 1}),
              "今日台南 發佈了新貼文\nTavo 和 Rell 在這裡");
}

TEST_F(NotificationTextTest, ABodyThatDoesNotFitItsTagsShowsUnformatted) {
    engine::LogCapture log;
    // Two tags fill {0} and {1}, but text 201 asks for {2}; the title is still shown.
    NotificationData data(NotificationType::Message, 2001002, 201, {2001002, 2001004}, 0);
    EXPECT_TRUE(data.IsNew);
    EXPECT_FALSE(data.IsRead);
    EXPECT_EQ(GlobalDefine::GenerateNotificationText(data), "Tavo\nBroken {2}");
    EXPECT_TRUE(log.Contains("Text 201 does not fit its 2 argument(s)"));
}

}  // namespace
