// The state as JSON: round trips that play on identically, and states that do not fit.
#include "InkTestUtil.h"

#include <gtest/gtest.h>

using inktest::Load;
using inktest::PlayThrough;

TEST(InkState, EveryFixturePlaysTheSameThroughAJsonRoundTripAtEveryStep) {
    for (auto name : {"basics.json", "lists_random.json", "externals.json", "arith.json"}) {
        // PlayThrough takes the pick modulo the number of choices, so 0 and 1 follow different
        // branches where two choices are offered and the same one where there is a single choice.
        for (int pick : {0, 1}) {
            auto plain = Load(name);
            auto tripped = Load(name);
            // the same random seed for both (a new state draws its seed from the clock)
            tripped->story->state().LoadJson(plain->story->state().ToJson());
            // Only the second play goes through JSON, before every continue, so a piece of state
            // that is not saved or not restored shows up as a difference between the two
            // transcripts.
            EXPECT_EQ(PlayThrough(*plain, pick), PlayThrough(*tripped, pick, true)) << name << " pick " << pick;
            EXPECT_EQ(plain->errors.size(), tripped->errors.size()) << name;
        }
    }
}

TEST(InkState, SavedStateKeepsVariablesCountsChoicesAndSeed) {
    auto p = Load("basics.json");
    inktest::PlayAll(*p);
    std::string saved = p->story->state().ToJson();
    // The keys are searched as exact text, which ties this test to a writer that puts no space
    // after the colon.
    for (auto key : {"\"flows\"", "\"DEFAULT_FLOW\"", "\"variablesState\"", "\"score\":2", "\"visitCounts\"", "\"turnIndices\"",
                     "\"storySeed\"", "\"inkSaveVersion\":10", "\"currentChoices\"", "\"threadCounter\""})
        EXPECT_NE(saved.find(key), std::string::npos) << key << " in " << saved;

    auto other = Load("basics.json");
    other->story->state().LoadJson(saved);
    EXPECT_EQ(other->story->variablesState().Get("score").asInt(), 2);
    // The choices must be there straight after loading, before any Continue; the ASSERT stops the
    // test before an index is chosen from a list of another size.
    ASSERT_EQ(other->story->currentChoices().size(), 2u);
    other->story->ChooseChoiceIndex(0);
    EXPECT_EQ(inktest::PlayAll(*other), "L Went left.\n");
    EXPECT_EQ(other->story->state().ToJson().find("\"score\":2") != std::string::npos, true);
}

TEST(InkState, StatesThatDoNotFitAreRefusedAndTheStoryKeepsItsOwn) {
    auto p = Load("basics.json");
    ink::Story& s = *p->story;
    s.Continue();
    const std::string good = s.state().ToJson();
    // Edits the first match in a fresh copy of the good state, so the cases do not build on each
    // other. If the text is not found, the failure is recorded and replace then throws
    // std::out_of_range for npos, which ends the test.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string j = good;
        size_t at = j.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return j.replace(at, from.size(), to);
    };
    struct Case { std::string json; std::string expected; };
    // The edited states stay well-formed JSON, so that the refusal comes from the state's content.
    // Where a value is swapped, the old one moves to a spare key: "threads":[ becomes
    // "threads":[],"old":[ and the former items now belong to "old".
    const Case cases[] = {
        {"{\"inkSaveVersion\": 10", "malformed JSON"},
        {"[1]", "top level must be an object"},
        {with("\"inkSaveVersion\":10", "\"inkSaveVersion\":7"), "older than the oldest supported"},
        {with("\"inkSaveVersion\":10", "\"x\":10"), "ink save format incorrect"},
        {with("\"threads\":[", "\"threads\":[],\"old\":["), "threads': expected a non-empty array"},
        {with("\"type\":0", "\"type\":9"), "unknown frame type 9"},
        {with("\"turnIdx\":", "\"turnIdx\":\"x\",\"y\":"), "at 'turnIdx': expected a number"},
        {with("\"variablesState\":{}", "\"variablesState\":{\"score\":{\"what\":1}}"), "at 'variablesState.score': not a story value"},
    };
    // Each case loads into the same story, so a refused load that changed anything would still be
    // visible in the comparison after the loop.
    for (const auto& c : cases) {
        try {
            s.state().LoadJson(c.json);
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const ink::StoryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(s.state().ToJson(), good); // nothing lost
    EXPECT_EQ(s.Continue(), "Score is 2.\n");
}

TEST(InkState, APlaceTheStoryNoLongerHasIsApproximatedWithAWarning) {
    auto p = Load("basics.json");
    ink::Story& s = *p->story;
    s.Continue();
    std::string state = s.state().ToJson();
    const std::string cPath = "\"cPath\":\"";
    ASSERT_NE(state.find(cPath), std::string::npos) << state;
    // a part of the place that the story no longer has, as after a story update
    const std::size_t end = state.find('"', state.find(cPath) + cPath.size());
    // The text between the quotes of the first cPath. It is taken before the insertion below, so
    // it holds the place that still exists.
    const std::string place = state.substr(state.find(cPath) + cPath.size(), end - state.find(cPath) - cPath.size());
    // Inserting at the closing quote makes the path one part longer: a place P is saved as P.gone.
    state.insert(end, ".gone");
    auto other = Load("basics.json");
    other->story->state().LoadJson(state);
    const std::string rest = inktest::PlayAll(*other);
    // The streamed errors[0] is evaluated only when the check fails, which means the list has an
    // entry by then.
    EXPECT_TRUE(other->errors.empty()) << other->errors[0];
    ASSERT_FALSE(other->warnings.empty());
    EXPECT_NE(other->warnings[0].find("exact internal story location couldn't be found: '" + place + ".gone', so it was "
                                      "approximated to '" + place + "'"),
              std::string::npos)
        << other->warnings[0];
    // The first story still stands just after its first line, where the state was taken, so its
    // remaining lines are what the approximated one must play.
    EXPECT_EQ(rest, inktest::PlayAll(*p)) << "it goes on from the place that is there";
}

TEST(InkState, VariablePointersThatLoopAreAStoryErrorNotAHang) {
    auto p = Load("refs.json");
    EXPECT_EQ(p->story->Continue(), "Line one.\n");
    std::string state = p->story->state().ToJson();
    const std::string temps = "\"temp\":{\"a\":1,\"b\":2}";
    ASSERT_NE(state.find(temps), std::string::npos) << state;
    // Each temporary now points at the other: reading a leads to b, and b leads back to a.
    // Following the pointers without a check for loops would never end.
    state.replace(state.find(temps), temps.size(), "\"temp\":{\"a\":{\"^var\":\"b\",\"ci\":1},\"b\":{\"^var\":\"a\",\"ci\":1}}");
    p->story->state().LoadJson(state);
    while (p->story->canContinue()) p->story->Continue();
    // The loop above has to finish by itself, with the error sent to the handler and not thrown.
    // The ASSERT also guards the errors[0] below.
    ASSERT_EQ(p->errors.size(), 1u);
    EXPECT_NE(p->errors[0].find("variable pointers loop"), std::string::npos);
}
