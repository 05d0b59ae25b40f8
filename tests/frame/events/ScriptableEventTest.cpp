/*
 * Tests an event that lives as an asset, used directly through static calls and through a
 * component that listens on behalf of a scene object. The static calls take the event as a pointer
 * and report a null one in the log instead of failing. The component is connected while it is
 * enabled and lets go when it is disabled or destroyed, so the longer-lived asset keeps no stale
 * listener.
 */
#include <gtest/gtest.h>

#include "frame/events/ScriptableEvent.h"
#include "frame/events/ScriptableEventListener.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace scriptable_event_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

struct Counter {
    int calls = 0;
    void On() { ++calls; }
};

struct ScriptableEventTest : ::testing::Test {
    Counter counter;
    Application app;
    // Initialised from app, so it must stay below it.
    ScriptableEvent& event = app.assets().Create<ScriptableEvent>("OpenShop");
};

TEST_F(ScriptableEventTest, SameListenerTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    // Add and Remove hand back the event they were given, and null for null.
    EXPECT_EQ(ScriptableEvent::Add(&event, &counter, &Counter::On), &event);
    ScriptableEvent::Add(&event, &counter, &Counter::On);
    event.Invoke();
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(ScriptableEvent::Remove(&event, &counter, &Counter::On), &event);
    event.Invoke();
    // Two calls from the first Invoke plus one from the registration that is left.
    EXPECT_EQ(counter.calls, 3);
    ScriptableEvent::Remove(&event, &counter, &Counter::On);
    ScriptableEvent::Remove(&event, &counter, &Counter::On);  // not registered: nothing
    event.Invoke();
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(ScriptableEventTest, MissingAssetIsReportedByEveryOperation) {
    ScopedLogCapture log;
    EXPECT_EQ(ScriptableEvent::Add(nullptr, &counter, &Counter::On), nullptr);
    EXPECT_EQ(ScriptableEvent::Remove(nullptr, &counter, &Counter::On), nullptr);
    // Connect has no event pointer to return, so a missing asset shows as a connection that is not
    // connected.
    EventConnection c = ScriptableEvent::Connect(nullptr, [] {});
    EXPECT_FALSE(c.connected());
    ASSERT_EQ(log.lines().size(), 3u);
    for (const LogLine& line : log.lines()) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_EQ(line.text, "ScriptableEvent is null!");
    }
}

TEST_F(ScriptableEventTest, ListenerComponentRunsItsCallsOnlyWhileEnabled) {
    SceneObject* o = app.CreateScene("t").CreateObject("listener");
    // Event and Listener must be filled in before activation, because the component subscribes
    // when it is enabled.
    o->SetActive(false);
    auto* l = o->AddComponent<ScriptableEventListener>();
    l->Event = &event;
    l->Listener.AddListener([this] { counter.On(); });
    o->SetActive(true);

    event.Invoke();
    EXPECT_EQ(counter.calls, 1);
    l->SetEnabled(false);
    event.Invoke();
    EXPECT_EQ(counter.calls, 1);
    l->SetEnabled(true);
    event.Invoke();
    EXPECT_EQ(counter.calls, 2);
    app.Destroy(o);
    // The asset survives its listener object, so the connection must be gone as soon as Destroy
    // returns.
    EXPECT_FALSE(event.Event.HasListeners());
}

TEST_F(ScriptableEventTest, ListenerComponentWithoutAnEventReportsIt) {
    ScopedLogCapture log;
    // Here the object is active from the start, so the component comes up with its Event field
    // still null and reports it without a frame being run.
    app.CreateScene("t").CreateObject("listener")->AddComponent<ScriptableEventListener>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScriptableEvent is null!"));
}

}  // namespace

}  // namespace scriptable_event_test
