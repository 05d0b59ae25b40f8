// Waiting on a signal: sleeping until it fires, waking in the next after-update tick in the
// order the waits began, and letting go of the signal when stopped or when it dies first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceScheduler.h"
#include "platform/sequence/SequenceSignal.h"
#include "platform/sequence/SequenceTestLoop.h"

namespace bistro::platform {
namespace sequence_signal_test {
namespace {

using sequence_test::Loop;
using Journal = std::vector<std::string>;

Sequence AwaitSignal(Loop* loop, SequenceSignal* signal, std::string label) {
    co_await signal->Wait();
    loop->Mark(label);
}

Sequence EveryFrame(Loop* loop, std::string label) {
    for (;;) {
        co_await NextFrame();
        loop->Mark(label);
    }
}

TEST(SequenceSignalTest, FireWakesTheWaitersInTheNextUpdateTickInTheOrderTheyBeganWaiting) {
    Loop loop;
    SequenceSignal signal;
    loop.scheduler.Start(nullptr, AwaitSignal(&loop, &signal, "A"));
    loop.scheduler.Start(nullptr, EveryFrame(&loop, "tick"));
    loop.scheduler.Start(nullptr, AwaitSignal(&loop, &signal, "B"));
    loop.Frames(3);
    EXPECT_EQ(signal.WaiterCount(), 2u);
    EXPECT_EQ(loop.scheduler.Dump().find("WaitSignal") != std::string::npos, true);
    loop.journal.clear();

    loop.BeginFrame();
    signal.Fire();  // from a frame hook: this frame's tick resumes them
    EXPECT_EQ(signal.WaiterCount(), 0u);
    loop.EndFrame();
    // The per-frame sequence re-parks every frame, so it now waits behind both.
    EXPECT_EQ(loop.journal, (Journal{"A@3:update", "B@3:update", "tick@3:update"}));
    EXPECT_EQ(loop.scheduler.RunningCount(), 1u);
}

Sequence FireThenMark(Loop* loop, SequenceSignal* signal) {
    co_await NextFrame();
    signal->Fire();
    loop->Mark("fired");
}

TEST(SequenceSignalTest, AFireDuringTheTickWakesInTheNextFrameAndOnlyThoseAlreadyWaiting) {
    Loop loop;
    SequenceSignal signal;
    loop.scheduler.Start(nullptr, FireThenMark(&loop, &signal));
    loop.scheduler.Start(nullptr, AwaitSignal(&loop, &signal, "waiting"));
    loop.Frame();  // frame 0: nothing fired yet
    loop.Frame();  // frame 1: fired inside the tick
    loop.scheduler.Start(nullptr, AwaitSignal(&loop, &signal, "late"));
    loop.Frames(3);
    EXPECT_EQ(loop.journal, (Journal{"fired@1:update", "waiting@2:update"}));
    EXPECT_EQ(signal.WaiterCount(), 1u);  // the late one waits for the next fire
}

TEST(SequenceSignalTest, AStoppedWaiterLeavesTheSignalAndADyingSignalWakesItsWaiters) {
    Loop loop;
    auto signal = std::make_unique<SequenceSignal>();
    SequenceHandle stopped = loop.scheduler.Start(nullptr, AwaitSignal(&loop, signal.get(), "S"));
    loop.scheduler.Start(nullptr, AwaitSignal(&loop, signal.get(), "kept"));
    loop.Frame();
    loop.scheduler.Stop(stopped);
    EXPECT_EQ(signal->WaiterCount(), 1u);
    signal.reset();
    loop.Frame();
    EXPECT_EQ(loop.journal, Journal{"kept@1:update"});
    EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

TEST(SequenceSignalTest, ASchedulerDestroyedFirstLeavesTheSignalWithNoWaiters) {
    SequenceSignal signal;
    {
        Loop loop;
        loop.scheduler.Start(nullptr, AwaitSignal(&loop, &signal, "never"));
        EXPECT_EQ(signal.WaiterCount(), 1u);
    }
    EXPECT_EQ(signal.WaiterCount(), 0u);
    signal.Fire();  // nothing left to wake
}

}  // namespace
}  // namespace sequence_signal_test
}  // namespace bistro::platform
