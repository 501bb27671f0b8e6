/*
 * Checks how Singleton<T> finds, creates and gives up its one instance inside a running engine.
 * Instance() takes a component already placed in the scene, or else creates an object under the
 * persistent root. Once the instance has been destroyed it returns null until ResetStatus() is
 * called. That state belongs to the type and outlives an engine, so the fixture resets both types
 * before each test.
 */
#include "game/base/Singleton.h"

#include <gtest/gtest.h>

namespace {

class Manager : public game::Singleton<Manager> {};
class Other : public game::Singleton<Other> {};

struct SingletonTest : ::testing::Test {
    void SetUp() override {
        Manager::ResetStatus();
        Other::ResetStatus();
    }
};

TEST_F(SingletonTest, CreatesOnceWithItsMessageAndReturnsTheSameInstance) {
    engine::Engine engine{{}};
    engine::LogCapture log;
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "(singleton) Manager");
    EXPECT_EQ(first->gameObject().parent(), &engine.scene().persistentRoot()) << "survives scene loads";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text,
              "[Singleton] An instance of Manager is needed in the scene, so '(singleton) Manager (Object)' was "
              "created with DontDestroyOnLoad.");
    EXPECT_EQ(Manager::Instance(), first);
    // The count is still one, so the second request found the stored instance without going
    // through creation again.
    EXPECT_EQ(log.Entries().size(), 1u) << "later requests log nothing";
    engine.scene().Unload();
    engine.RunFrame();
    EXPECT_EQ(Manager::Instance(), first) << "a scene unload keeps it";
}

TEST_F(SingletonTest, UsesAnInstanceAlreadyInTheScene) {
    engine::Engine engine{{}};
    // Placed before the first request, so Instance() has something to find and must not create a
    // second object.
    auto& placed = engine.scene().CreateObject("Managers").AddComponent<Manager>();
    engine::LogCapture log;
    EXPECT_EQ(Manager::Instance(), &placed);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Managers"));
}

TEST_F(SingletonTest, ReportsTwoInstancesAndKeepsOne) {
    engine::Engine engine{{}};
    auto& a = engine.scene().CreateObject("A").AddComponent<Other>();
    engine.scene().CreateObject("B").AddComponent<Other>();
    engine::LogCapture log;
    // The component added first wins, and the error is logged without stopping the caller.
    EXPECT_EQ(Other::Instance(), &a);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
        "might fix it."));
}

TEST_F(SingletonTest, ReturnsNothingOnceDestroyedUntilReset) {
    {
        engine::Engine engine{{}};
        ASSERT_NE(Manager::Instance(), nullptr);
    }  // the scene goes, and the instance with it
    // A second engine is running now, so the null below comes from the remembered destruction and
    // not from a missing engine.
    engine::Engine engine{{}};
    engine::LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(
        "[Singleton] Instance 'Manager' already destroyed on application quit. Won't create again - returning null."));
    Manager::ResetStatus();
    EXPECT_NE(Manager::Instance(), nullptr);
}

}  // namespace
