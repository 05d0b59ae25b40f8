// Nesting, starting, stopping and handles: who runs when, and that every frame is destroyed
// exactly once with its locals' destructors run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceScheduler.h"
#include "platform/sequence/SequenceTestLoop.h"

namespace bistro::platform {
namespace sequence_lifetime_test {
namespace {

using sequence_test::DestructionCounter;
using sequence_test::Loop;
using Journal = std::vector<std::string>;

// Writes to the journal when destroyed, so tests see the order frames were torn down in.
struct Farewell {
    Loop* loop;
    std::string label;
    Farewell(Loop* l, std::string text) : loop(l), label(std::move(text)) {}
    // Copying is forbidden because the copy's destructor would write a second farewell for the
    // same frame.
    Farewell(const Farewell&) = delete;
    Farewell& operator=(const Farewell&) = delete;
    ~Farewell() { loop->Mark(label); }
};

Sequence Inner(Loop* loop) {
    // Declared first in the body, so it is destroyed after the last mark and shows when the
    // frame's locals go, whether the body finished or was stopped.
    Farewell bye(loop, "inner gone");
    loop->Mark("inner in");
    co_await NextFrame();
    loop->Mark("inner out");
}

Sequence Middle(Loop* loop) {
    Farewell bye(loop, "middle gone");
    loop->Mark("middle in");
    co_await Inner(loop);
    loop->Mark("middle out");
}

Sequence Outer(Loop* loop) {
    Farewell bye(loop, "outer gone");
    loop->Mark("outer in");
    co_await Middle(loop);
    loop->Mark("outer out");
    co_await EndOfFrame();
    loop->Mark("outer end");
}

// A mark reads label@frame:phase, with "outside" for work done between frames. Start runs all
// three bodies down to NextFrame at once. Frames(2) runs frames 0 and 1, and the wait ends in the
// update of frame 1. There each finished child resumes its parent straight away, so "outer out"
// comes in the same update and EndOfFrame is still reached in frame 1.
TEST(SequenceLifetimeTest, NestedSequencesRunAtOnceAndResumeTheirParentsInTheSameTick) {
    Loop loop;
    SequenceHandle outer = loop.scheduler.Start(nullptr, Outer(&loop));
    // The nested children belong to the sequence that was started, so three bodies count as one
    // running sequence.
    EXPECT_EQ(loop.scheduler.RunningCount(), 1u);
    loop.Frames(2);
    EXPECT_EQ(loop.journal,
              (Journal{"outer in@0:outside", "middle in@0:outside", "inner in@0:outside",
                       "inner out@1:update", "inner gone@1:update", "middle out@1:update",
                       "middle gone@1:update", "outer out@1:update", "outer end@1:end",
                       "outer gone@1:end"}));
    EXPECT_FALSE(loop.scheduler.IsRunning(outer));
}

TEST(SequenceLifetimeTest, StoppingTheParentDestroysItsChildrenInnermostFirst) {
    Loop loop;
    SequenceHandle outer = loop.scheduler.Start(nullptr, Outer(&loop));
    // Clears the three "in" marks, so the journal holds only what Stop causes.
    loop.journal.clear();
    loop.scheduler.Stop(outer);
    EXPECT_EQ(loop.journal,
              (Journal{"inner gone@0:outside", "middle gone@0:outside", "outer gone@0:outside"}));
    // The extra frames show that no stopped level is resumed later: the journal keeps its three
    // entries.
    loop.Frames(2);
    EXPECT_EQ(loop.journal.size(), 3u);
    EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

Sequence AwaitByName(Loop* loop) {
    Sequence child = Inner(loop);
    Sequence empty;
    // Awaiting a sequence without a body goes straight on, which is why "inner in" is still marked
    // outside the first frame.
    co_await empty;
    co_await child;
    // The child object still exists here, but its locals are already gone: "inner gone" stands
    // before "child done" in the journal.
    loop->Mark(child.IsDone() ? "child done" : "child not done");
    co_await child;  // a finished sequence is awaited without suspending
    loop->Mark("again");
}

TEST(SequenceLifetimeTest, AwaitingANamedSequenceLeavesItDoneAndAwaitableAgain) {
    Loop loop;
    loop.scheduler.Start(nullptr, AwaitByName(&loop));
    loop.Frames(2);
    EXPECT_EQ(loop.journal,
              (Journal{"inner in@0:outside", "inner out@1:update", "inner gone@1:update",
                       "child done@1:update", "again@1:update"}));
}

struct StackSpan {
    // The limits start out reversed, so the first probe sets both. Size has a meaning only after
    // that: probes at 5000 and 5200 give 200.
    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
    std::uintptr_t Size() const { return highest - lowest; }
};

// Not inlined, so it reads the machine stack where the coroutine body is running (a
// coroutine's own locals live in its heap frame).
[[gnu::noinline]] void ProbeStack(StackSpan* span) {
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    span->lowest = std::min(span->lowest, here);
    span->highest = std::max(span->highest, here);
}

// Records the order levels are destroyed in, and the stack depth their destructors run at.
struct DepthRecorder {
    std::vector<int>* destroyed;
    StackSpan* span;
    int depth;
    ~DepthRecorder() {
        destroyed->push_back(depth);
        ProbeStack(span);
    }
};

// Each level awaits the next one down to depth 0. The stack is probed on the way down, on the way
// back up and, through the recorder, while the locals are destroyed.
Sequence Chain(int depth, StackSpan* span, std::vector<int>* destroyed) {
    DepthRecorder record{destroyed, span, depth};
    ProbeStack(span);
    if (depth > 0) {
        co_await Chain(depth - 1, span, destroyed);
    } else {
        // Only the deepest level waits for a frame. Without this wait the whole chain would finish
        // inside Start, and the stop test would have nothing left to stop.
        co_await NextFrame();
    }
    ProbeStack(span);
}

// Depths run from 10000 to 0, so there are 10001 frames. Even 100 bytes of stack per level would
// span about a million bytes, far above the limit of 16384 below.
constexpr int kChainDepth = 10000;
// A nested resume per level costs hundreds of bytes (more under AddressSanitizer), so a
// growing stack would span megabytes here.
constexpr std::uintptr_t kFlatStack = 16 * 1024;

TEST(SequenceLifetimeTest, ADeepChainGoesDownAndBackUpWithoutGrowingTheStack) {
    Loop loop;
    StackSpan span;
    std::vector<int> destroyed;
    SequenceHandle chain = loop.scheduler.Start(nullptr, Chain(kChainDepth, &span, &destroyed));
    EXPECT_LT(span.Size(), kFlatStack);
    // The deepest level still waits, so no level can have ended. The span measured so far is that
    // of the way down alone.
    EXPECT_TRUE(destroyed.empty());
    loop.Frames(2);
    EXPECT_LT(span.Size(), kFlatStack);
    ASSERT_EQ(destroyed.size(), static_cast<std::size_t>(kChainDepth + 1));
    // Depth 0 finishes first and each parent follows its child, so the starting level is destroyed
    // last.
    EXPECT_EQ(destroyed.front(), 0);
    EXPECT_EQ(destroyed.back(), kChainDepth);
    EXPECT_FALSE(loop.scheduler.IsRunning(chain));
}

TEST(SequenceLifetimeTest, StoppingADeepChainDestroysEveryLevelInnermostFirstOnAFlatStack) {
    Loop loop;
    StackSpan span;
    std::vector<int> destroyed;
    SequenceHandle chain = loop.scheduler.Start(nullptr, Chain(kChainDepth, &span, &destroyed));
    // No frame runs in this test: Stop itself must destroy all the levels before it returns.
    loop.scheduler.Stop(chain);
    EXPECT_LT(span.Size(), kFlatStack);
    ASSERT_EQ(destroyed.size(), static_cast<std::size_t>(kChainDepth + 1));
    EXPECT_EQ(destroyed.front(), 0);
    EXPECT_EQ(destroyed.back(), kChainDepth);
}

Sequence Looping(Loop* loop, std::string label, int* destroyed) {
    // Counts in the caller's variable how often such a frame is destroyed. The loop never ends, so
    // only a stop or the end of the scheduler can raise the count.
    DestructionCounter guard(destroyed);
    for (;;) {
        // The wait comes before the mark, so starting this sequence writes nothing and the first
        // mark comes one frame later.
        co_await NextFrame();
        loop->Mark(label);
    }
}

TEST(SequenceLifetimeTest, StopFromOutsideDestroysTheFrameAtOnce) {
    Loop loop;
    int destroyed = 0;
    SequenceHandle handle = loop.scheduler.Start(nullptr, Looping(&loop, "tick", &destroyed));
    loop.Frames(2);
    loop.scheduler.Stop(handle);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(loop.scheduler.IsRunning(handle));
    EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
    // The handle is already dead, so this second Stop must do nothing, and the count stays at 1.
    loop.scheduler.Stop(handle);
    loop.Frames(3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(loop.journal, Journal{"tick@1:update"});
}

// Has no wait, so it ends inside Start and the handle it returns is already finished.
Sequence Immediate(Loop* loop) {
    loop->Mark("immediate");
    co_return;
}

struct SelfStopReport {
    int destroyed = 0;
    // Starts at a value the test does not expect, as does the flag below, so a body that never ran
    // cannot pass.
    int destroyedRightAfterStop = -1;
    bool runningRightAfterStop = true;
};

Sequence StopsItself(Loop* loop, int waitsFirst, SelfStopReport* report) {
    DestructionCounter guard(&report->destroyed);
    for (int i = 0; i < waitsFirst; ++i) co_await NextFrame();
    SequenceHandle self = loop->scheduler.CurrentSequence();
    // A running body cannot be destroyed under its own feet. Stop only marks it: the handle counts
    // as stopped at once, but the locals live until the next suspension.
    loop->scheduler.Stop(self);
    report->destroyedRightAfterStop = report->destroyed;
    report->runningRightAfterStop = loop->scheduler.IsRunning(self);
    loop->Mark("after stop");
    co_await Immediate(loop);  // suspends the stopped parent before the child can start
    loop->Mark("never");
}

TEST(SequenceLifetimeTest, StopFromInsideItselfTakesEffectAtTheNextSuspension) {
    // With 0 waits the stop happens inside Start, with 1 wait inside a tick. Both ways must end
    // the same.
    for (int waitsFirst : {0, 1}) {
        SCOPED_TRACE(waitsFirst == 0 ? "while starting" : "after a resume");
        int nextDestroyed = 0;  // outlives the loop, whose scheduler destroys `next`
        Loop loop;
        SelfStopReport report;
        SequenceHandle handle =
            loop.scheduler.Start(nullptr, StopsItself(&loop, waitsFirst, &report));
        loop.Frames(3);
        EXPECT_EQ(report.destroyedRightAfterStop, 0);
        EXPECT_FALSE(report.runningRightAfterStop);
        EXPECT_EQ(report.destroyed, 1);
        EXPECT_FALSE(loop.scheduler.IsRunning(handle));
        EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
        EXPECT_EQ(loop.journal,
                  Journal{waitsFirst == 0 ? "after stop@0:outside" : "after stop@1:update"});
        // The freed slot carries nothing of the stop over to its next sequence.
        SequenceHandle next = loop.scheduler.Start(nullptr, Looping(&loop, "next", &nextDestroyed));
        EXPECT_EQ(next.index, handle.index);
        // Frames 0 to 2 have run, so the new sequence starts ahead of frame 3 and makes its first
        // mark in frame 4.
        loop.Frames(2);
        EXPECT_TRUE(loop.scheduler.IsRunning(next));
        EXPECT_EQ(loop.journal.back(), "next@4:update");
    }
}

// Only the addresses of the two members matter, as owners to start and stop sequences by; their
// values are never read.
struct Owners {
    int a = 0;
    int b = 0;
};

Sequence StopsItsOwner(Loop* loop, Owners* owners, int* destroyed, int* destroyedAtStop) {
    DestructionCounter guard(destroyed);
    co_await NextFrame();
    loop->Mark("A2");
    // This sequence belongs to the same owner, so it stops itself along with the others. It runs
    // on to its next wait, which lets it record the count right after the call.
    loop->scheduler.StopAll(&owners->a);
    *destroyedAtStop = *destroyed;
    co_await NextFrame();
    loop->Mark("A2 never");
}

TEST(SequenceLifetimeTest, StopAllFromInsideOneOfTheOwnersSequences) {
    Loop loop;
    Owners owners;
    int destroyedA = 0;
    int destroyedB = 0;
    int destroyedAtStop = -1;
    loop.scheduler.Start(&owners.a, Looping(&loop, "A1", &destroyedA));
    loop.scheduler.Start(&owners.a, StopsItsOwner(&loop, &owners, &destroyedA, &destroyedAtStop));
    loop.scheduler.Start(&owners.a, Looping(&loop, "A3", &destroyedA));
    SequenceHandle b = loop.scheduler.Start(&owners.b, Looping(&loop, "B", &destroyedB));
    loop.Frames(3);
    // A1 ran before A2 in that tick; A3, due after it, was destroyed before resuming.
    EXPECT_EQ(loop.journal, (Journal{"A1@1:update", "A2@1:update", "B@1:update", "B@2:update"}));
    // A1 and A3 were waiting and are destroyed inside StopAll. A2 follows at its next suspension,
    // which brings the total to 3, while the other owner's sequence goes on.
    EXPECT_EQ(destroyedAtStop, 2);
    EXPECT_EQ(destroyedA, 3);
    EXPECT_EQ(destroyedB, 0);
    EXPECT_TRUE(loop.scheduler.IsRunning(b));
    EXPECT_EQ(loop.scheduler.RunningCount(), 1u);
}

Sequence StoppedByItsPredicate(Loop* loop, int* destroyed) {
    DestructionCounter guard(destroyed);
    auto stopMe = [loop] {
        // False through frames 0 and 1; from frame 2 on it stops the sequence that is waiting on
        // it. It still returns true, and the body must not resume because of that.
        if (loop->time.frameCount < 2) return false;
        loop->scheduler.Stop(loop->scheduler.CurrentSequence());
        return true;
    };
    co_await Until(stopMe);
    loop->Mark("never");
}

TEST(SequenceLifetimeTest, APredicateMayStopItsOwnSequence) {
    Loop loop;
    int destroyed = 0;
    SequenceHandle handle = loop.scheduler.Start(nullptr, StoppedByItsPredicate(&loop, &destroyed));
    // Four frames, 0 to 3, reach the stop in frame 2 and leave one more in which a wrongly
    // surviving sequence would show.
    loop.Frames(4);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(loop.scheduler.IsRunning(handle));
    EXPECT_TRUE(loop.journal.empty());
}

// Its destructor reaches back into the scheduler, as RAII cleanup in game code may.
struct Meddler {
    Loop* loop;
    SequenceHandle victim;
    SequenceHandle* started;
    int* startedDestroyed;
    // Runs while the scheduler is in the middle of destroying this frame, so Stop and Start are
    // both called from inside another Stop.
    ~Meddler() {
        loop->scheduler.Stop(victim);
        *started = loop->scheduler.Start(nullptr, Looping(loop, "new", startedDestroyed));
    }
};

Sequence Meddling(Loop* loop, SequenceHandle victim, SequenceHandle* started, int* destroyed) {
    Meddler meddler{loop, victim, started, destroyed};
    co_await NextFrame();
}

TEST(SequenceLifetimeTest, HandlesStaySafeWhenSlotsAreReused) {
    Loop loop;
    // Ends inside Start, so its slot is free again while the test still holds the handle.
    SequenceHandle finished = loop.scheduler.Start(nullptr, Immediate(&loop));
    EXPECT_TRUE(finished.IsValid());
    EXPECT_FALSE(loop.scheduler.IsRunning(finished));
    EXPECT_FALSE(loop.scheduler.IsRunning(SequenceHandle{}));
    loop.scheduler.Stop(SequenceHandle{});

    int destroyed = 0;
    SequenceHandle reused = loop.scheduler.Start(nullptr, Looping(&loop, "x", &destroyed));
    EXPECT_EQ(reused.index, finished.index);
    // Both handles have the same index, so the scheduler must tell them apart by more than that. A
    // stale handle must not stop the slot's new sequence.
    loop.scheduler.Stop(finished);
    EXPECT_TRUE(loop.scheduler.IsRunning(reused));
    EXPECT_EQ(destroyed, 0);
}

TEST(SequenceLifetimeTest, DestructorsRunByStopMayStopAndStartSequences) {
    Loop loop;
    int victimDestroyed = 0;
    int startedDestroyed = 0;
    SequenceHandle victim =
        loop.scheduler.Start(nullptr, Looping(&loop, "victim", &victimDestroyed));
    SequenceHandle started;
    SequenceHandle meddling =
        loop.scheduler.Start(nullptr, Meddling(&loop, victim, &started, &startedDestroyed));
    // This one call destroys the meddling frame, whose destructor stops the victim and starts
    // "new". All three results are visible as soon as it returns.
    loop.scheduler.Stop(meddling);
    EXPECT_EQ(victimDestroyed, 1);
    // The new sequence may take a freed slot, but old handles never name it.
    EXPECT_TRUE(loop.scheduler.IsRunning(started));
    EXPECT_FALSE(loop.scheduler.IsRunning(meddling));
    EXPECT_FALSE(loop.scheduler.IsRunning(victim));
    EXPECT_EQ(loop.scheduler.RunningCount(), 1u);
    EXPECT_EQ(startedDestroyed, 0);
    loop.Frames(2);
    // The new sequence was started before frame 0, so two frames give it exactly one mark, in
    // frame 1.
    EXPECT_EQ(loop.journal, Journal{"new@1:update"});
}

Sequence MarkAtEndOfFrame(Loop* loop) {
    loop->Mark("child in");
    co_await EndOfFrame();
    loop->Mark("child end");
}

Sequence StartsAChild(Loop* loop, SequenceHandle* child) {
    co_await NextFrame();
    loop->Mark("parent before");
    *child = loop->scheduler.Start(nullptr, MarkAtEndOfFrame(loop));
    // Start, unlike co_await, does not tie the child to this body. The parent goes on as soon as
    // the child first suspends and ends before it, and the child still gets its end of frame 1.
    loop->Mark("parent after");
}

TEST(SequenceLifetimeTest, ASequenceStartedInsideAnotherRunsAtOnceOnItsOwn) {
    Loop loop;
    SequenceHandle child;
    SequenceHandle parent = loop.scheduler.Start(nullptr, StartsAChild(&loop, &child));
    loop.Frames(2);
    EXPECT_EQ(loop.journal, (Journal{"parent before@1:update", "child in@1:update",
                                     "parent after@1:update", "child end@1:end"}));
    EXPECT_FALSE(loop.scheduler.IsRunning(parent));
    EXPECT_FALSE(loop.scheduler.IsRunning(child));
}

TEST(SequenceLifetimeTest, DestroyingTheSchedulerDestroysWhatStillRuns) {
    // Declared outside the scope because the guards write to it while the scheduler is being
    // destroyed.
    int destroyed = 0;
    {
        Loop loop;
        loop.scheduler.Start(nullptr, Looping(&loop, "a", &destroyed));
        // Stands three levels deep in a wait and has no counter, so the expected count of 2 comes
        // from the two looping sequences. Its farewells still write to the loop's journal during
        // the teardown.
        loop.scheduler.Start(&loop, Outer(&loop));
        loop.scheduler.Start(&loop, Looping(&loop, "b", &destroyed));
    }
    EXPECT_EQ(destroyed, 2);
}

Sequence TicksFromInside(Loop* loop) {
    co_await NextFrame();
    // A tick inside a running tick is refused with an error in the log, and the calling body
    // continues as if nothing had happened.
    loop->scheduler.Tick(SequencePhase::AfterUpdate);
    loop->Mark("went on");
}

TEST(SequenceLifetimeTest, MisuseIsReportedAndIgnored) {
    Loop loop;
    ScopedLogCapture capture;
    // A sequence without a body gives an invalid handle and a warning, not an error, which is why
    // the two levels are counted separately.
    EXPECT_FALSE(loop.scheduler.Start(nullptr, Sequence{}).IsValid());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    loop.scheduler.Start(nullptr, TicksFromInside(&loop));
    loop.Frames(2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(loop.journal, Journal{"went on@1:update"});
}

}  // namespace
}  // namespace sequence_lifetime_test
}  // namespace bistro::platform
