// The stop request a running sequence can observe, and the dump of what each sequence waits on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceScheduler.h"
#include "platform/sequence/SequenceTestLoop.h"

namespace bistro::platform {
namespace sequence_stop_request_test {
namespace {

using sequence_test::Loop;
using Journal = std::vector<std::string>;

Sequence Child(Loop* loop) {
    co_await WaitSeconds(100.0f).OrStopRequest();
    loop->Mark(StopRequested() ? "child-stopped" : "child-timed-out");
}

// A phase that winds down on a request: its marked waits end early, its plain one does not.
Sequence Phase(Loop* loop) {
    co_await Child(loop);
    auto never = [] { return false; };
    co_await Until(never).OrStopRequest();
    loop->Mark("until-ended");
    co_await WaitSeconds(0.5f);  // a plain wait still takes its time
    loop->Mark("tidied");
}

TEST(SequenceStopRequestTest, MarkedWaitsEndInTheirNextTickAndTheSequenceFinishesItself) {
    Loop loop;
    SequenceHandle phase = loop.scheduler.Start(nullptr, Phase(&loop));
    loop.Frames(2);
    EXPECT_FALSE(loop.scheduler.IsStopRequested(phase));
    EXPECT_FALSE(StopRequested());  // outside any sequence
    loop.scheduler.RequestStop(phase);
    EXPECT_TRUE(loop.scheduler.IsRunning(phase));
    loop.Frames(4);
    EXPECT_EQ(loop.journal,
              (Journal{"child-stopped@2:update", "until-ended@3:update", "tidied@5:update"}));
    EXPECT_FALSE(loop.scheduler.IsRunning(phase));
}

TEST(SequenceStopRequestTest, WithoutARequestMarkedWaitsBehaveAsPlainOnes) {
    Loop loop;
    loop.delta = 50.0f;
    SequenceHandle phase = loop.scheduler.Start(nullptr, Phase(&loop));
    loop.Frames(3);
    EXPECT_EQ(loop.journal, (Journal{"child-timed-out@1:update"}));
    EXPECT_TRUE(loop.scheduler.IsRunning(phase));
    // A request goes with its sequence: the next user of the slot starts without one.
    loop.scheduler.RequestStop(phase);
    loop.scheduler.Stop(phase);
    loop.scheduler.RequestStop(phase);
    SequenceHandle next = loop.scheduler.Start(nullptr, Phase(&loop));
    EXPECT_EQ(next.index, phase.index);
    EXPECT_FALSE(loop.scheduler.IsStopRequested(next));
}

Sequence Waits(float seconds, bool next) {
    co_await WaitSeconds(seconds);
    if (next) co_await NextFrame();
    auto never = [] { return false; };
    co_await Until(never);
}

TEST(SequenceStopRequestTest, DumpNamesEachSequenceAndWhatItWaitsOn) {
    Loop loop;
    int table = 0;
    loop.scheduler.Start(&table, "Cook", Waits(2.0f, false));
    SequenceHandle blink = loop.scheduler.Start(nullptr, "Blink", Waits(0.0f, true));
    loop.scheduler.Start(&table, Waits(0.0f, false));
    loop.Frames(2);
    loop.scheduler.RequestStop(blink);
    auto label = [&](const void* owner) {
        return std::string(owner == &table ? "CookingTable#12" : "stranger");
    };
    EXPECT_EQ(loop.scheduler.Dump(label),
              "CookingTable#12/Cook: WaitSeconds 1.5 s left\n"
              "-/Blink: NextFrame (stop requested)\n"
              "CookingTable#12/sequence: Until(pred)\n");
    loop.Frames(8);
    EXPECT_EQ(loop.scheduler.Dump(label),
              "CookingTable#12/Cook: Until(pred)\n"
              "-/Blink: Until(pred) (stop requested)\n"
              "CookingTable#12/sequence: Until(pred)\n");
}

}  // namespace
}  // namespace sequence_stop_request_test
}  // namespace bistro::platform
