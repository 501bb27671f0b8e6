/*
 * Turns the tag list of one story line into a message node and checks each field, then covers the
 * layout check, the dummy node and the parser for file-level side-flow tags. Most line tests start
 * from one valid eight-tag line and vary a single tag, so a failure points at that tag. The
 * side-flow tests pass whole strings instead and read an optional result plus a problem text. No
 * game session or loaded table is needed.
 */
#include "game/story/StoryTags.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Tags = std::vector<std::string>;

// The tags are known by position alone: the user id 3 stands fourth and the chat room id 12 last,
// so swapping two entries here would still compile but feed the wrong fields.
Tags Line(std::string type, std::string nodeId, std::string tid = "20517", std::string mentions = "None") {
    return {std::move(type), std::move(nodeId), std::move(tid), "3", "None", "None", std::move(mentions), "12"};
}

TEST(StoryTags, ReadsTheEightTags) {
    const auto node = ParseTags(Line("Text", "10001001", "20517", "3,7"));
    EXPECT_EQ(node->NodeType, NodeType::Text);
    EXPECT_EQ(node->NodeID, 10001001);
    // The message id is the first five characters of the node id: 10001001 gives 10001.
    EXPECT_EQ(node->MessageID, 10001);
    EXPECT_EQ(node->TID, 20517);
    EXPECT_EQ(node->UserID, 3);
    EXPECT_EQ(node->FileName, "None");
    EXPECT_EQ(node->AtList, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(node->ChatRoomID, 12);
    EXPECT_EQ(node->IndexOfChoice, -1);
    EXPECT_EQ(node->NodeStatus, NodeStatus::None);
    // A parsed node leaves the flow name and text unset, while the dummy node holds empty strings.
    EXPECT_FALSE(node->FlowName);
    EXPECT_FALSE(node->Text);
    EXPECT_TRUE(node->FollowingChoices.empty());
}

TEST(StoryTags, TypeWordsAreExact) {
    const std::pair<const char*, NodeType> cases[] = {
        {"Text", NodeType::Text},       {"OptionHidden", NodeType::OptionHidden}, {"Image", NodeType::Image},
        {"Audio", NodeType::Audio},     {"Video", NodeType::Video},               {"Empty", NodeType::Empty},
        {"Sticker", NodeType::Sticker}, {"Leave", NodeType::Leave},               {"text", NodeType::None},
        {"Like", NodeType::None},       {"Period", NodeType::None},               {"#Text", NodeType::None},
    };
    for (const auto& [word, type] : cases) EXPECT_EQ(ParseTags(Line(word, "10001001"))->NodeType, type) << word;
}

TEST(StoryTags, NumbersAndMentions) {
    struct Case {
        std::string nodeTag;
        std::int32_t nodeId, messageId;
    };
    // Leading # signs go before the five characters are cut, but blanks stay: " 10001001 " is cut
    // to " 1000" and gives 1000. 99999999999 does not fit 32 bits, so the node id falls to 0, yet
    // its first five digits still read as 99999.
    const Case ids[] = {{"#10001001", 10001001, 10001}, {"##10001001", 10001001, 10001}, {"12345", 12345, 12345},
                        {"abcdefgh", 0, 0},             {" 10001001 ", 10001001, 1000}, {"99999999999", 0, 99999}};
    for (const auto& c : ids) {
        const auto node = ParseTags(Line("Text", c.nodeTag));
        EXPECT_EQ(node->NodeID, c.nodeId) << c.nodeTag;
        EXPECT_EQ(node->MessageID, c.messageId) << c.nodeTag;
    }
    EXPECT_EQ(ParseTags(Line("Text", "10001001", "abc"))->TID, 0);
    EXPECT_EQ(ParseTags(Line("Text", "10001001", "-5"))->TID, -5);
    EXPECT_EQ(ParseTags(Line("Text", "10001001", "+5"))->TID, 5);
    EXPECT_EQ(ParseTags(Line("Text", "10001001", "+-5"))->TID, 0);
    // An entry that is no number is dropped and the rest kept. The # is not stripped here, so
    // "#3,7" loses its first entry and gives only 7.
    const std::pair<std::string, std::vector<std::int32_t>> mentions[] = {
        {"None", {}}, {"#None", {}}, {"3, 7", {3, 7}}, {"3,x,7", {3, 7}}, {"", {}}, {"#3,7", {7}}};
    for (const auto& [tag, list] : mentions) EXPECT_EQ(ParseTags(Line("Text", "10001001", "1", tag))->AtList, list) << tag;
}

TEST(StoryTags, ChecksTheLayoutOfALine) {
    EXPECT_EQ(CheckLineTags(Line("Text", "10001001")), "");
    EXPECT_EQ(CheckLineTags({"Text", "10001001", "1"}), "has 3 tags, needs 8");
    // The length is counted without the #: "#1234" leaves four characters.
    EXPECT_NE(CheckLineTags(Line("Text", "#1234")).find("shorter than five"), std::string::npos);
    const auto partial = ParseTags({"Text", "10001001"});  // missing tags read as empty
    EXPECT_EQ(partial->ChatRoomID, 0);
}

TEST(StoryTags, DummyIsTheEmptyNode) {
    const auto dummy = MessageNode::Dummy();
    EXPECT_EQ(dummy->NodeStatus, NodeStatus::None);
    EXPECT_EQ(dummy->IndexOfChoice, -1);
    EXPECT_EQ(dummy->FlowName, "");
    EXPECT_EQ(dummy->Text, "");
    EXPECT_TRUE(dummy->AtList.empty());
    EXPECT_TRUE(dummy->FollowingChoices.empty());
}

TEST(StoryTags, FileLevelSideFlowTags) {
    struct Case {
        std::string tag;
        bool declares;
        SideFlow kind;
        std::int32_t id;
        std::string path;
    };
    // The word matches in either case, its number follows directly and the path comes after a
    // blank. WeekStart carries no number, so its id is 0. A leading #, a number that cannot be
    // read or a missing path declares nothing.
    const Case cases[] = {
        {"WeekStart zorbo_w01", true, SideFlow::WeekStart, 0, "zorbo_w01"},
        {"like42 rell_like", true, SideFlow::Like, 42, "rell_like"},
        {"Vote3010153 family_vote", true, SideFlow::Vote, 3010153, "family_vote"},
        {"POST7 p", true, SideFlow::Post, 7, "p"},
        {"#Like42 rell_like", false, SideFlow::None, 0, ""},
        {"DivertW01_Tell a b", false, SideFlow::None, 0, ""},
        {"Likexx path", false, SideFlow::None, 0, ""},
        {"Like42", false, SideFlow::None, 0, ""},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto tag = ParseSideFlowTag(c.tag, &problem);
        ASSERT_EQ(tag.has_value(), c.declares) << c.tag;
        if (!tag) continue;
        EXPECT_EQ(tag->kind, c.kind) << c.tag;
        EXPECT_EQ(tag->id, c.id) << c.tag;
        EXPECT_EQ(tag->path, c.path) << c.tag;
    }
    std::string problem;
    EXPECT_FALSE(ParseSideFlowTag("Likexx path", &problem));
    EXPECT_NE(problem.find("not an integer"), std::string::npos);
    EXPECT_FALSE(ParseSideFlowTag("Something else", &problem));
}

}  // namespace
}  // namespace game
