// Loading compiled stories: versions, byte-order mark, and bad input that must be refused
// with a message naming the place.
#include "InkTestUtil.h"

#include <gtest/gtest.h>

using ink::Story;
using ink::StoryError;

namespace {
// Returns the message of the refusal. "(loaded)" contains none of the expected texts, so a story
// that is wrongly accepted fails its case with a readable reason.
std::string loadError(const std::string& json) {
    try {
        Story s(json);
    } catch (const StoryError& e) {
        return e.what();
    }
    return "(loaded)";
}
} // namespace

TEST(InkLoad, RefusesBadStoriesWithAClearMessage) {
    struct Case { std::string json; std::string expected; };
    // Columns count from 1, and the first text has 28 characters, so its end is column 29. Content
    // places are index paths: '0.1' is the second item of the root's first item, and named content
    // is given by its key, as 'k'.
    const Case cases[] = {
        {"{\"inkVersion\": 21, \"root\": [", "line 1, column 29: unexpected end of text"},
        {"[]", "top level must be an object"},
        {"{\"root\": [null]}", "ink version number not found"},
        {"{\"inkVersion\": 22, \"root\": [null]}", "inkVersion 22 is newer"},
        {"{\"inkVersion\": 17, \"root\": [null]}", "inkVersion 17 is too old"},
        {"{\"inkVersion\": 21}", "root node not found"},
        {"{\"inkVersion\": 21, \"root\": [\"^a\", \"bogus\", null]}", "story content at '1': unknown command \"bogus\""},
        {"{\"inkVersion\": 21, \"root\": [[\"^a\", {\"x\": 1}, null], null]}", "story content at '0.1': unknown object"},
        {"{\"inkVersion\": 21, \"root\": [\"done\", {\"k\": 5}]}", "story content at 'k': named content must be a container"},
        {"{\"inkVersion\": 21, \"root\": 5}", "expected a container"},
    };
    for (const auto& c : cases) EXPECT_NE(loadError(c.json).find(c.expected), std::string::npos) << loadError(c.json);
}

TEST(InkLoad, SkipsByteOrderMarkAndReadsOlderVersionsWithTheirTags) {
    // inkVersion 20 writes tags as {"#": text} objects.
    const std::string v20 = "\xEF\xBB\xBF{\"inkVersion\": 20, \"root\": [[{\"#\": \"global one\"}, \"^Hi\", {\"#\": \"line tag\"}, \"\\n\", \"done\", null], null]}";
    Story s(v20);
    ASSERT_TRUE(s.canContinue());
    EXPECT_EQ(s.Continue(), "Hi\n");
    EXPECT_EQ(s.currentTags(), (std::vector<std::string>{"global one", "line tag"}));
    EXPECT_EQ(s.globalTags(), std::vector<std::string>{"global one"});
    // Together with version 20 above, and 17 and 22 refused in the test before, this checks the
    // accepted range 18 to 21 at both ends.
    for (int v : {18, 19, 21}) {
        std::string json = "{\"inkVersion\": " + std::to_string(v) + ", \"root\": [[\"^x\", \"\\n\", \"done\", null], null]}";
        Story story(json);
        EXPECT_EQ(story.Continue(), "x\n") << v;
    }
}

TEST(InkLoad, FixturesLoad) {
    for (auto name : {"basics.json", "arith.json", "lists_random.json", "externals.json"})
        EXPECT_NO_THROW(inktest::Load(name)) << name;
}
