// The story manager on the Units test story: continuation, start lines, waiting lines, observers
// and their events, interaction and divert flows, errors.
#include "StoryTestSupport.h"

namespace game::test {
namespace {

struct InkManagerTest : StoryTest {
    void SetUp() override { LoadStory("Units"); }
    // Uses the knot's name as the flow's name too, so each knot runs in a flow of its own and a
    // test can go on with it through ContinueFlow(knot).
    std::vector<MessageNodePtr> Jump(const std::string& knot) { return ink().DebugStoryJumpTo(knot, knot); }
    std::vector<GlobalVarChangedEventArgs> variables;
    std::vector<std::string> achievements;
    std::vector<MessageNodePtr> released;
    // Attached on request and not in SetUp, because events raised earlier are not delivered later.
    // Call it before the jump whose events matter.
    void Listen() {
        ink().GlobalVariableChangedEvent.AddListener([this](InkManager&, const auto& a) { variables.push_back(a); });
        ink().AchievementChangedCallbackEvent.AddListener(
            [this](InkManager&, const auto& a) { achievements.push_back(a.AchievementName()); });
        ink().WaitingCompleteCallbackEvent.AddListener([this](InkManager&, const auto& a) { released.push_back(a.Message()); });
    }
};

TEST_F(InkManagerTest, ContinuesAFlowOneLineAtATimeAndThenGivesTheEmptyNode) {
    auto nodes = ink().ContinueFlow(InkManager::DefaultFlowName);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->Text, "Main line");
    EXPECT_EQ(nodes[0]->FlowName, "DEFAULT_FLOW");
    EXPECT_EQ(nodes[0]->NodeStatus, NodeStatus::Normal);
    EXPECT_EQ(nodes[0]->NodeID, 49000001);
    EXPECT_EQ(ink().StorySaveData->CurrentWeek, 9);
    // At the end of a flow the result is not an empty list but one node with status None and no
    // flow name, so callers can read the first element without checking the size.
    nodes = ink().ContinueFlow(InkManager::DefaultFlowName);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->NodeStatus, NodeStatus::None);
    EXPECT_EQ(nodes[0]->FlowName, "");
}

TEST_F(InkManagerTest, AnOpeningStartLineIsDroppedUnlessItIsTheOnlyLine) {
    auto nodes = Jump("start_upper");
    EXPECT_EQ(nodes[0]->Text, "After start");
    EXPECT_EQ(nodes[0]->NodeID, 49000002);
    nodes = Jump("only_start");
    EXPECT_EQ(nodes[0]->Text, "start");
    EXPECT_EQ(nodes[0]->NodeStatus, NodeStatus::Normal);
    // The default flow is recognised whatever the case of its name, and its nodes carry the full
    // name DEFAULT_FLOW.
    nodes = ink().DebugStoryJumpTo("main", "DeFaUlT");
    EXPECT_EQ(nodes[0]->FlowName, "DEFAULT_FLOW");
    EXPECT_EQ(nodes[0]->Text, "Main line");
}

TEST_F(InkManagerTest, ALineWithTooFewTagsIsSkippedWithAMessage) {
    engine::LogCapture log;
    // The short line is logged and passed over within the same call, so the first node is already
    // the next good line.
    const auto nodes = Jump("bad_tags");
    EXPECT_EQ(nodes[0]->Text, "Good after");
    EXPECT_TRUE(log.Contains("InkManager Error: story Units, flow bad_tags: line \"Short\" has 3 tags, needs 8; line skipped"));
}

TEST_F(InkManagerTest, ABrokenLineAtAChoicePointStaysInTheRoomOfTheLineBefore) {
    engine::LogCapture log;
    EXPECT_EQ(Jump("phantom_room")[0]->ChatRoomID, 7);
    // This broken line cannot simply be skipped, because the choices hang on it. It is kept with
    // type None, takes room 7 from the line before and still offers its choice.
    const auto nodes = ink().ContinueFlow("phantom_room");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->Text, "Seven tags at a choice");
    EXPECT_EQ(nodes[0]->NodeType, NodeType::None);
    EXPECT_EQ(nodes[0]->NodeStatus, NodeStatus::WatiForChoice);
    EXPECT_EQ(nodes[0]->ChatRoomID, 7) << "never a room 0";
    ASSERT_EQ(nodes[0]->FollowingChoices.size(), 1u);
    EXPECT_TRUE(log.Contains("line \"Seven tags at a choice\" has 7 tags, needs 8; shown as nothing"));

    // With no line before it in its flow, the error names story, flow and line, and the choices'
    // own room is used.
    const auto first = Jump("phantom_first");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->ChatRoomID, 8);
    EXPECT_EQ(first[0]->NodeStatus, NodeStatus::WatiForChoice);
    EXPECT_TRUE(log.Contains("InkManager Error: story Units, flow phantom_first: line \"Seven tags first\" breaks the tag "
                             "protocol and no line before it in its flow gives its room; its choices' room is taken"));
}

TEST_F(InkManagerTest, AWaitingLineIsReleasedOnceWhenItsLastVariableTurnsTrue) {
    Listen();
    // Set before the line is reached, so only FlagA is left in its wait list and a single change
    // can release it.
    ink().SetStoryVariable("FlagB", true);
    const auto nodes = Jump("two_waits");
    const MessageNodePtr line = nodes[0];
    EXPECT_EQ(line->NodeStatus, NodeStatus::WaitForFlow);
    ASSERT_EQ(ink().waitCompleteNodeDict.size(), 1u);
    EXPECT_EQ(ink().waitCompleteNodeDict[0].waitList->size(), 1u) << "FlagB is true already";
    // The knot sets FlagA inside its own continue step, and the waiting line is released during
    // this call.
    Jump("set_a");
    ASSERT_EQ(released.size(), 1u);
    // The event hands over the same node object, not a copy, which is why the status change shows
    // through the pointer taken earlier.
    EXPECT_EQ(released[0], line);
    EXPECT_EQ(line->NodeStatus, NodeStatus::Normal);
    EXPECT_TRUE(ink().waitCompleteNodeDict.empty());
    // Turning FlagA false and true again would release the line a second time if its entry were
    // still registered.
    ink().SetStoryVariable("FlagA", false);
    ink().SetStoryVariable("FlagA", true);
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(InkManagerTest, AWaitOnTrueVariablesDoesNotWait) {
    ink().SetStoryVariable("FlagA", true);
    ink().SetStoryVariable("FlagB", true);
    EXPECT_EQ(Jump("two_waits")[0]->NodeStatus, NodeStatus::Normal);
    EXPECT_TRUE(ink().waitCompleteNodeDict.empty());
}

TEST_F(InkManagerTest, ALineWithChoicesAndAWaitBecomesNormalWithItsChoices) {
    Listen();
    const MessageNodePtr line = Jump("wait_choices")[0];
    // The wait comes before the choices: the status is WaitForFlow although two choices are
    // already attached.
    EXPECT_EQ(line->NodeStatus, NodeStatus::WaitForFlow);
    ASSERT_EQ(line->FollowingChoices.size(), 2u);
    // The index counts from 0 and is the number that SelectChoice takes.
    EXPECT_EQ(line->FollowingChoices[1]->IndexOfChoice, 1);
    EXPECT_EQ(line->FollowingChoices[1]->Text, "Two");
    EXPECT_EQ(line->FollowingChoices[1]->FlowName, "wait_choices");
    EXPECT_EQ(line->FollowingChoices[1]->NodeStatus, NodeStatus::Normal);
    Jump("set_b");
    ASSERT_EQ(released.size(), 1u);
    // Release gives Normal and not WatiForChoice, so code that handles a released line has to look
    // at FollowingChoices to find out that it offers something.
    EXPECT_EQ(line->NodeStatus, NodeStatus::Normal);
    EXPECT_EQ(line->FollowingChoices.size(), 2u);
}

TEST_F(InkManagerTest, IntegerVariablesReportTheTriggerIdOfTheirValue) {
    Listen();
    // The jump and the two continues each set Counter, to 1, 2 and 3. The value 3 has no trigger,
    // yet its change is still reported, with id 0.
    Jump("counter");
    ink().ContinueFlow("counter");
    ink().ContinueFlow("counter");
    ASSERT_EQ(variables.size(), 3u);
    const std::int32_t expected[] = {18000305, 18000306, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(variables[i].TriggerID(), expected[i]);
        EXPECT_EQ(variables[i].Type(), TriggerType::INKCALLBACK);
        EXPECT_EQ(variables[i].VariableName(), "Counter");
        EXPECT_EQ(variables[i].IntVarVal(), i + 1);
        EXPECT_FALSE(variables[i].BoolVarVal());
    }
}

TEST_F(InkManagerTest, AnAchievementVariableReportsOnlyItsCompletion) {
    Listen();
    Jump("achievement");
    // Turning true raises the achievement event alone. Turning false, in the next step, raises the
    // ordinary variable event and no achievement.
    EXPECT_EQ(achievements, (std::vector<std::string>{"Achievement_Units"}));
    EXPECT_TRUE(variables.empty());
    ink().ContinueFlow("achievement");
    ASSERT_EQ(variables.size(), 1u) << "turning false is an ordinary change";
    EXPECT_EQ(variables[0].TriggerID(), 18000310);
    EXPECT_EQ(variables[0].BoolVarVal(), false);
}

TEST_F(InkManagerTest, InteractionTriggersRunOnceAndIgnoreTheKind) {
    engine::LogCapture log;
    ink().StartFromHead();
    // A reference to the live table, so the checks below see entries disappear as they run. The
    // key is the kind together with the id, which lets 42 stand in it twice; the tag with the
    // unreadable id is logged and gets no entry.
    const auto& dict = *ink().StorySaveData->InteractionTriggerDict;
    EXPECT_EQ(dict.size(), 4u);
    EXPECT_EQ(dict.at({SideFlow::Like, 43}), "like_lower");
    EXPECT_TRUE(log.Contains("file-level tag \"Likexx bad_id\" has an id \"xx\" that is not an integer"));
    // 42 is registered under Post and under Like: one runs, and only its entry goes.
    MessageNodePtr first = ink().TriggerInteractionFlow(42);
    EXPECT_EQ(first->Text, "Posted");
    EXPECT_EQ(first->FlowName, "post_flow");
    EXPECT_EQ(dict.count({SideFlow::Like, 42}), 1u);
    EXPECT_EQ(ink().TriggerInteractionFlow(42)->Text, "Liked");
    // The two earlier calls used up both entries for 42, so the third finds none and returns the
    // empty node.
    EXPECT_EQ(ink().TriggerInteractionFlow(42)->NodeStatus, NodeStatus::None);
    EXPECT_EQ(ink().TriggerInteractionFlow(7)->Text, "Voted");
}

TEST_F(InkManagerTest, ADivertVariableRunsItsFlowsAndTheirNodesComeWithTheNextResult) {
    const auto nodes = Jump("divert");
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->Text, "Divert set");
    // Each divert flow's continuation takes the nodes collected before it along, so the later
    // path's node comes first.
    EXPECT_EQ(nodes[1]->Text, "Side B");
    EXPECT_EQ(nodes[1]->FlowName, "side_b");
    EXPECT_EQ(nodes[2]->Text, "Side A");
    EXPECT_EQ(nodes[2]->ChatRoomID, 3);
    // The targets are used up by the run; left in the list, they would run again with the next
    // continue.
    EXPECT_TRUE(ink().divertTargetList.empty());
}

TEST_F(InkManagerTest, ADivertSetInAChoiceOfASideFlowLeavesThatFlowWhereItWas) {
    auto line = Jump("choose")[0];
    ASSERT_EQ(line->NodeStatus, NodeStatus::WatiForChoice);
    // The order matters: the story takes the choice first, then the chosen node becomes the
    // current one, and only then is the flow continued. The divert flows run in between, and their
    // nodes are held back until that continue returns its own line.
    ink().SelectChoice(0, "choose");
    MessageNodePtr chosen = line->FollowingChoices[0];
    ink().UpdateCurrentNode(chosen);
    const auto nodes = ink().ContinueFlow("choose");
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->Text, "Chosen") << "the flow's own next line, not another flow's";
    EXPECT_EQ(nodes[0]->NodeID, 49000022);
    EXPECT_EQ(nodes[1]->Text, "Side B");
    // Running the side flows switches the story's current flow, so it has to be switched back
    // afterwards, or the next line would be read from the wrong flow.
    EXPECT_EQ(ink().story->currentFlowName(), "choose");
}

TEST_F(InkManagerTest, SelectChoiceWithoutChoicesChangesNothing) {
    engine::LogCapture log;
    Jump("main");
    // The jump has already taken the only line of this flow, and no choice is open. The call is
    // logged, and the flow stays at its end.
    ink().SelectChoice(0, "main");
    EXPECT_TRUE(log.Contains("Something Wrong with SelectChoice"));
    EXPECT_EQ(ink().ContinueFlow("main")[0]->NodeStatus, NodeStatus::None);
}

TEST_F(InkManagerTest, VariablesAndTheDebugHelpers) {
    EXPECT_EQ(ink().GetStoryVariable("Nickname")->asString(), "pim");
    EXPECT_FALSE(ink().GetStoryVariable("NoSuchThing"));
    ink().SetStoryVariable("Counter", 5);
    EXPECT_EQ(ink().GetStoryVariable("Counter")->asInt(), 5);
    engine::LogCapture log;
    ink().DebugCheckVariableState("Counter");
    ink().DebugCheckVariableState("Nope");
    EXPECT_TRUE(log.Contains("Counter: 5"));
    EXPECT_TRUE(log.Contains("Wrong Variable Input."));
    // Reading an unknown name gives an empty result, while writing one is reported in the log with
    // the story and the variable named.
    ink().SetStoryVariable("NoSuchThing", true);
    EXPECT_TRUE(log.Contains("InkManager Error: story Units, variable NoSuchThing"));
}

TEST_F(InkManagerTest, ABrokenStoryIsReportedAndPlaysNothing) {
    engine::LogCapture log;
    // The text is not valid JSON, so loading returns false. The calls after it must still be
    // harmless: they give the one empty node, and the Units story loaded in SetUp does not play in
    // its place.
    EXPECT_FALSE(ink().InitNewStory("{not a story", std::nullopt, "Week07"));
    EXPECT_TRUE(log.Contains("InkManager Error: story Week07 cannot be loaded"));
    ink().ProcessLoadedStory();
    const auto nodes = ink().StartFromHead();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->NodeStatus, NodeStatus::None);
}

TEST_F(InkManagerTest, EventsRaisedBeforeAnyHandlerAreLost) {
    Jump("achievement");  // nobody listens yet
    Listen();
    // This step turns the achievement variable false, which the new listeners do hear. Its turning
    // true happened in the jump and is not repeated for them, hence no achievement and one
    // variable change.
    ink().ContinueFlow("achievement");
    EXPECT_TRUE(achievements.empty());
    EXPECT_EQ(variables.size(), 1u);
}

}  // namespace
}  // namespace game::test
