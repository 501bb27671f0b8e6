// Playing stories: text, tags, choices, paths, numbers, lists, random and EXTERNAL functions.
#include "InkTestUtil.h"

#include <gtest/gtest.h>

using inktest::Load;
using inktest::PlayAll;

TEST(InkPlay, LinesTagsAndChoices) {
    auto p = Load("basics.json");
    EXPECT_EQ(p->story->globalTags(), (std::vector<std::string>{"title: Basics", "author: Velmora"}));
    EXPECT_EQ(p->story->TagsForContentAtPath("start"), std::vector<std::string>{"knot_tag"});
    EXPECT_EQ(PlayAll(*p),
              "L Hello Ada.\n# title: Basics\n# author: Velmora\n# knot_tag\n# greeting\n# speaker:Ada\n"
              "L Score is 2.\n"
              "C 0 Left\nCT choice_left\nC 1 Right\nCT choice_right\n");
    p->story->ChooseChoiceIndex(1);
    EXPECT_EQ(PlayAll(*p), "L Right\n# choice_right\nL Went right.\n");
    EXPECT_FALSE(p->story->canContinue());
    EXPECT_TRUE(p->errors.empty());
}

TEST(InkPlay, BadChoicesAndPathsThrowAndLeaveTheStoryUsable) {
    auto p = Load("basics.json");
    PlayAll(*p);
    EXPECT_THROW(p->story->ChooseChoiceIndex(2), ink::StoryError);
    EXPECT_THROW(p->story->ChooseChoiceIndex(-1), ink::StoryError);
    EXPECT_THROW(p->story->ChoosePathString("no_such_knot"), ink::StoryError);
    EXPECT_THROW(p->story->TagsForContentAtPath("nowhere"), ink::StoryError);
    p->story->ChoosePathString("left");
    EXPECT_EQ(PlayAll(*p), "L Went left.\n");
    EXPECT_THROW(p->story->Continue(), ink::StoryError); // cannot continue
}

TEST(InkPlay, NumbersFollowTheCSharpRuntime) {
    auto p = Load("arith.json");
    // 7/2 and -7/2 truncate toward zero, INT(-2.5) too; 32-bit floats in shortest form;
    // 5 / 2.0 is float division; FLOOR of a float stays a float.
    EXPECT_EQ(p->story->Continue(), "3 -3 -2 2.3333333 0.6666667 2.5 2\n");
    EXPECT_EQ(p->story->Continue(), "Float 2.\n");
    ink::Value f = p->story->variablesState().Get("f");
    EXPECT_EQ(f.type(), ink::Value::Type::Float); // 4.0 / 2 stays a float
    EXPECT_EQ(f.asFloat(), 2.0f);
    EXPECT_EQ(p->story->variablesState().Get("quotient").asInt(), -3);
    // Division by zero is a story error for the callback, never a crash.
    EXPECT_EQ(p->story->Continue(), "Before.\n");
    while (p->story->canContinue()) p->story->Continue();
    ASSERT_EQ(p->errors.size(), 1u);
    EXPECT_NE(p->errors[0].find("Division by zero"), std::string::npos);
    EXPECT_EQ(p->story->currentText().find("After"), std::string::npos);
}

TEST(InkPlay, StoryErrorsWithoutAHandlerAreThrownAfterTheStep) {
    ink::Story s(inktest::ReadFixture("arith.json"));
    EXPECT_THROW(s.ContinueMaximally(), ink::StoryError);
}

TEST(InkPlay, ListsAndSeededRandomMatchTheReferenceGenerator) {
    // Expected values are what inkjs prints for the same story.
    auto p = Load("lists_random.json");
    EXPECT_EQ(PlayAll(*p),
              "L 4 red yellow green, blue red, blue, yellow\n"
              "L 98 56 70\n"
              "L Picked yellow.\n"
              "L d a c b\n");
}

TEST(InkPlay, ExternalFunctionsUseBindingsOrTheirInkFallbacks) {
    auto fallback = Load("externals.json");
    EXPECT_EQ(PlayAll(*fallback), "L Sum 105.\nL hey!\n");

    auto bound = Load("externals.json");
    std::vector<ink::Value> seen;
    bound->story->BindExternalFunction("add", [&](const std::vector<ink::Value>& args) {
        seen = args;
        return ink::Value::Int(args[0].asInt() + args[1].asInt());
    }, true);
    EXPECT_EQ(PlayAll(*bound), "L Sum 5.\nL hey!\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].asInt(), 3);

    ink::Story strict(inktest::ReadFixture("externals.json"));
    EXPECT_THROW(strict.Continue(), ink::StoryError); // no binding, fallbacks off
}
