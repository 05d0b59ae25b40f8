/*
 * Fixes how an event treats repeated raises, depending on what runOnce() returns, and how it
 * counts its listeners. The events are created as assets of the fixture's Application and call a
 * shared Counter, so the call count shows which raises got through. A run-once event passes its
 * first raise and then stays quiet until Clear or ResetActivation re-arms it; Clear drops the
 * listeners as well, ResetActivation keeps them.
 */
#include <gtest/gtest.h>

#include "frame/events/GameEvent.h"
#include "platform/core/Application.h"

namespace game_event_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

struct Counter {
    int calls = 0;
    void On() { ++calls; }
};

class OnceEvent : public GameEvent {
public:
    bool runOnce() const override { return true; }
};

class RepeatEvent : public GameEvent {
public:
    bool runOnce() const override { return false; }
};

struct GameEventTest : ::testing::Test {
    // Declared before app and so destroyed after it, because events owned by app may still hold a
    // pointer to the counter.
    Counter counter;
    Application app;
};

TEST_F(GameEventTest, RunOnceEventDeliversTheFirstRaiseOnlyUntilCleared) {
    auto& e = app.assets().Create<OnceEvent>("once");
    e.RegisterListener(&counter, &Counter::On);
    e.Raise();
    e.Raise();
    EXPECT_EQ(counter.calls, 1);
    // The flag stays true after the raise; it is not a sign that a delivery is in progress.
    EXPECT_TRUE(e.isActive);

    e.Clear();
    EXPECT_FALSE(e.isActive);
    EXPECT_FALSE(e.hasListener());
    e.Raise();  // nobody listens any more
    EXPECT_EQ(counter.calls, 1);

    // Clearing again makes the next raise count even if the raise without listeners used up the
    // single run.
    e.Clear();
    e.RegisterListener(&counter, &Counter::On);
    e.Raise();
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(GameEventTest, ResetActivationReArmsARunOnceEventAndKeepsItsListeners) {
    auto& e = app.assets().Create<OnceEvent>("once");
    e.RegisterListener(&counter, &Counter::On);
    e.Raise();
    e.ResetActivation();
    EXPECT_FALSE(e.isActive);
    EXPECT_TRUE(e.hasListener());
    e.Raise();
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(GameEventTest, EventThatIsNotRunOnceDeliversEveryRaise) {
    auto& e = app.assets().Create<RepeatEvent>("repeat");
    e.RegisterListener(&counter, &Counter::On);
    e.Raise();
    e.Raise();
    e.Raise();
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(e.isActive);
}

TEST_F(GameEventTest, DuplicateRegistrationIsCalledTwiceAndOneRemovalLeavesOne) {
    auto& e = app.assets().Create<RepeatEvent>("repeat");
    EXPECT_FALSE(e.hasListener());
    e.RegisterListener(&counter, &Counter::On);
    e.RegisterListener(&counter, &Counter::On);
    e.Raise();
    EXPECT_EQ(counter.calls, 2);
    // Takes out one of the two equal registrations, so the next raise adds one call: 2 + 1 = 3.
    e.UnRegisterListener(&counter, &Counter::On);
    e.Raise();
    EXPECT_EQ(counter.calls, 3);
    e.UnRegisterListener(&counter, &Counter::On);
    EXPECT_FALSE(e.hasListener());
}

}  // namespace

}  // namespace game_event_test
