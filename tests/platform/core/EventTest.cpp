/*
 * Checks which listeners an event calls, in what order, and how long a registration lasts.
 * Handlers append to a log or bump a counter, and each test compares the outcome after raising, so
 * a wrong order fails as surely as a missing call. Plain Add and Remove pair an object with a
 * method, while Connect hands back an EventConnection that ends the registration when reset or
 * destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"

namespace event_test {

using namespace bistro::platform;

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "o" + std::to_string(v)); }
};

TEST(EventTest, DuplicatesCallTwiceAndRemoveTakesTheLastRegistration) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
    log.clear();
    // The list is a, b, a here. Dropping its last a leaves a, b; dropping the first would log b2
    // before a2.
    e.Remove(&a, &Listener::On);
    e.Remove(&a, &Listener::Other);  // never added: nothing happens
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

TEST(EventTest, RaiseCallsTheListAsItWasWhenTheRaiseBegan) {
    std::vector<std::string> log;
    Event<> e;
    EventConnection second;
    EventConnection first = e.Connect([&] {
        log.push_back("first");
        second = e.Connect([&] { log.push_back("second"); });
    });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // Without this the next raise would log "first" again before reaching the second handler.
    first.Reset();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(EventTest, ScopedConnectionDisconnectsAndMayOutliveTheEvent) {
    int calls = 0;
    // Declared outside the block so that it is still connected when the event is destroyed.
    EventConnection keep;
    {
        Event<> e;
        {
            EventConnection c = e.Connect([&] { ++calls; });
            e.Raise();
        }
        e.Raise();
        EXPECT_FALSE(e.HasListeners());
        keep = e.Connect([&] { ++calls; });
    }
    keep.Reset();  // the event is gone: must not crash
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, ListenerRemovingItselfDuringRaiseStillLetsOthersRun) {
    std::vector<std::string> log;
    Event<int> e;
    struct SelfRemover {
        Event<int>* e;
        std::vector<std::string>* log;
        void On(int) {
            log->push_back("self");
            // Shrinks the list while Raise stands on this entry; b must still get 7, and 8 must
            // reach b alone.
            e->Remove(this, &SelfRemover::On);
        }
    } s{&e, &log};
    Listener b{&log, "b"};
    e.Add(&s, &SelfRemover::On);
    e.Add(&b, &Listener::On);
    e.Raise(7);
    e.Raise(8);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "b7", "b8"}));
}

}  // namespace

}  // namespace event_test
