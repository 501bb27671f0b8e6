#include "base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Signal, CallsListenersInOrderWithTheArguments) {
    base::Signal<int, const std::string&> signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    const auto b = signal.Connect([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    signal.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
    EXPECT_EQ(signal.size(), 2u);
}

TEST(Signal, AConnectionDisconnectsWhenItsOwnerGoes) {
    base::Signal<> signal;
    int calls = 0;
    struct Owner {
        base::Connection connection;
    };
    auto owner = std::make_unique<Owner>();
    owner->connection = signal.Connect([&] { ++calls; });
    signal.Invoke();
    owner.reset();
    signal.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.empty());

    // moved: the new holder keeps it; disconnected by hand: gone; a discarded one never stays
    base::Connection first = signal.Connect([&] { ++calls; });
    base::Connection moved = std::move(first);
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(moved.connected());
    signal.Invoke();
    moved.Disconnect();
    signal.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(moved.connected());
}

TEST(Signal, AConnectionOutlivingItsSignalIsHarmless) {
    std::optional<base::Signal<>> signal(std::in_place);
    base::Connection connection = signal->Connect([] {});
    signal.reset();
    EXPECT_FALSE(connection.connected());
    connection.Disconnect();
}

// The one rule for changes during a call: a listener disconnected during the call is not called
// any more, one added during the call only from the next call on.
TEST(Signal, ChangesDuringACallFollowOneRule) {
    base::Signal<> signal;
    std::vector<std::string> calls;
    base::Connection second, third, added;
    auto first = signal.Connect([&] {
        calls.push_back("first");
        third.Disconnect();                                           // later in this call
        if (!added.connected()) added = signal.Connect([&] { calls.push_back("added"); });
    });
    second = signal.Connect([&] {
        calls.push_back("second");
        second.Disconnect();  // itself: this call goes on safely
    });
    third = signal.Connect([&] { calls.push_back("third"); });
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

    // a lone listener that removes everything, itself included, while it runs
    base::Signal<> lone;
    int runs = 0;
    lone.AddListener([&] {
        ++runs;
        lone.RemoveAllListeners();
    });
    lone.Invoke();
    lone.Invoke();
    EXPECT_EQ(runs, 1);
}

}  // namespace
