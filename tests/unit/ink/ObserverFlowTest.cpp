// Variable observers and multiple flows.
#include "InkTestUtil.h"

#include <gtest/gtest.h>

using inktest::Load;
using inktest::PlayAll;

TEST(InkObservers, CalledOncePerContinueWithTheFinalValueBeforeItReturns) {
    auto p = Load("basics.json");
    std::vector<std::string> calls;
    bool insideContinue = false;
    auto record = [&](const std::string& name, const ink::Value& v) {
        calls.push_back(name + "=" + v.ToString() + (insideContinue ? "" : " (outside)"));
    };
    p->story->ObserveVariable("score", record);
    p->story->ObserveVariable("mood", record);
    EXPECT_THROW(p->story->ObserveVariable("undeclared", record), ink::StoryError);

    insideContinue = true;
    EXPECT_EQ(p->story->Continue(), "Hello Ada.\n"); // the changes after this line are not run yet
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(p->story->Continue(), "Score is 2.\n");
    insideContinue = false;
    // score went 0 -> 1 -> 2 in one continue: one call with 2, in the order first changed.
    EXPECT_EQ(calls, (std::vector<std::string>{"score=2", "mood=bright"}));

    calls.clear();
    p->story->variablesState().Set("score", ink::Value::Int(10)); // the game's writes notify at once
    EXPECT_EQ(calls, std::vector<std::string>{"score=10 (outside)"});
    EXPECT_EQ(p->story->variablesState().Get("score").asInt(), 10);
    EXPECT_THROW(p->story->variablesState().Set("nope", ink::Value::Int(1)), ink::StoryError);
    EXPECT_TRUE(p->story->variablesState().Get("nope").isNull());
}

TEST(InkFlows, EachFlowKeepsItsOwnPlaceOutputAndChoices) {
    auto p = Load("basics.json");
    ink::Story& s = *p->story;
    EXPECT_TRUE(s.currentFlowIsDefaultFlow());
    EXPECT_EQ(s.currentFlowName(), "DEFAULT_FLOW");
    EXPECT_TRUE(s.aliveFlowNames().empty());
    EXPECT_EQ(s.activeFlowNames(), std::vector<std::string>{"DEFAULT_FLOW"});
    s.SwitchToDefaultFlow(); // harmless before any other flow exists
    EXPECT_EQ(s.Continue(), "Hello Ada.\n");

    s.SwitchFlow("side");
    EXPECT_FALSE(s.currentFlowIsDefaultFlow());
    EXPECT_FALSE(s.canContinue()); // a new flow waits for a path
    s.ChoosePathString("side");
    EXPECT_EQ(s.Continue(), "Side line one.\n");

    s.SwitchToDefaultFlow();
    EXPECT_EQ(s.currentText(), "Hello Ada.\n"); // the default flow's own output
    EXPECT_EQ(PlayAll(*p), "L Score is 2.\nC 0 Left\nCT choice_left\nC 1 Right\nCT choice_right\n");

    s.SwitchFlow("side");
    EXPECT_EQ(PlayAll(*p), "L Side line two.\nC 0 Side choice\n");
    s.SwitchFlow("third");
    EXPECT_EQ(s.aliveFlowNames(), (std::vector<std::string>{"side", "third"}));
    EXPECT_EQ(s.activeFlowNames(), (std::vector<std::string>{"DEFAULT_FLOW", "side", "third"}));
    s.RemoveFlow("third");
    EXPECT_EQ(s.currentFlowName(), "DEFAULT_FLOW");
    EXPECT_EQ(s.aliveFlowNames(), std::vector<std::string>{"side"});
    EXPECT_THROW(s.RemoveFlow("DEFAULT_FLOW"), ink::StoryError);

    // Every flow goes through a state round trip.
    p->RoundTrip();
    EXPECT_EQ(p->story->currentFlowName(), "DEFAULT_FLOW");
    EXPECT_EQ(p->story->currentChoices().size(), 2u);
    p->story->SwitchFlow("side");
    ASSERT_EQ(p->story->currentChoices().size(), 1u);
    p->story->ChooseChoiceIndex(0);
    EXPECT_EQ(PlayAll(*p), "L Side chosen.\n");
}
