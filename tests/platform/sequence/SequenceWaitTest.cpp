// When each wait resumes: phases, clocks, time scale, frame identity, conditions, other
// sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceScheduler.h"
#include "platform/sequence/SequenceTestLoop.h"

namespace bistro::platform {
namespace sequence_wait_test {
namespace {

using sequence_test::Loop;
using Journal = std::vector<std::string>;

// Start runs the body up to its first co_await, so "start" is marked outside any tick; each later
// mark names the tick that ended the wait before it.
Sequence Tour(Loop* loop) {
    loop->Mark("start");
    co_await NextPhysicsStep();
    loop->Mark("step");
    co_await NextPhysicsStep();
    loop->Mark("step");
    co_await EndOfFrame();
    loop->Mark("end");
    co_await EndOfFrame();
    loop->Mark("end");
    co_await NextFrame();
    loop->Mark("next");
    co_await EndOfFrame();
    loop->Mark("end");
    co_await NextPhysicsStep();
    loop->Mark("step");
}

TEST(SequenceWaitTest, EachWaitResumesInItsOwnPhaseAndNeverInTheTickItSuspendedIn) {
    Loop loop;
    SequenceHandle tour = loop.scheduler.Start(nullptr, Tour(&loop));
    // Frame 0 has two physics steps, one for each of the first two waits: the second wait begins
    // inside the first step's tick and must not be ended by that same tick. The two EndOfFrame
    // waits likewise end in frames 0 and 1.
    loop.Frame(2);
    loop.Frames(2);
    // Frame 3 has no physics step, so the last wait, begun at the end of frame 2, sleeps through
    // it and resumes in frame 4.
    loop.Frame(0);
    loop.Frame(1);
    EXPECT_EQ(loop.journal,
              (Journal{"start@0:outside", "step@0:physics", "step@0:physics", "end@0:end",
                       "end@1:end", "next@2:update", "end@2:end", "step@4:physics"}));
    EXPECT_FALSE(loop.scheduler.IsRunning(tour));
}

// The label is taken by value so that the coroutine keeps its own copy after the Start expression
// is over. The first wait decides when the per-frame loop begins, and with it the sequence's place
// in the order.
Sequence EveryFrame(Loop* loop, std::string label, FrameWait first) {
    co_await first;
    for (;;) {
        loop->Mark(label);
        co_await NextFrame();
    }
}

TEST(SequenceWaitTest, ATickResumesInTheOrderTheWaitsBegan) {
    Loop loop;
    // A starts first but begins its per-frame wait last, at the end of frame 0.
    loop.scheduler.Start(nullptr, EveryFrame(&loop, "A", EndOfFrame()));
    loop.scheduler.Start(nullptr, EveryFrame(&loop, "B", NextFrame()));
    loop.scheduler.Start(nullptr, EveryFrame(&loop, "C", NextFrame()));
    // B and C are already parked when A reaches its first NextFrame, so frame 1 runs B, C, A. Each
    // parks again as it runs, which repeats that order in frame 2.
    loop.Frames(3);
    EXPECT_EQ(loop.journal, (Journal{"A@0:end", "B@1:update", "C@1:update", "A@1:update",
                                     "B@2:update", "C@2:update", "A@2:update"}));
}

Sequence AfterWait(Loop* loop, std::string label, FrameWait wait) {
    co_await wait;
    loop->Mark(label);
}

TEST(SequenceWaitTest, TimedWaitsDueTogetherResumeAmongTheOthersInTheOrderTheyBegan) {
    Loop loop;
    // Frames are 0.25 s: all of these are due in the tick of frame 1.
    loop.scheduler.Start(nullptr, AfterWait(&loop, "game", WaitSeconds(0.5f)));
    loop.scheduler.Start(nullptr, AfterWait(&loop, "later", WaitSeconds(0.75f)));
    loop.scheduler.Start(nullptr, EveryFrame(&loop, "each", NextFrame()));
    loop.scheduler.Start(nullptr, AfterWait(&loop, "real", WaitRealtime(0.5f)));
    loop.scheduler.Start(nullptr, AfterWait(&loop, "stoppable", WaitSeconds(0.5f).OrStopRequest()));
    loop.scheduler.Start(nullptr, AfterWait(&loop, "short", WaitSeconds(0.25f)));
    // The clock has advanced 0.25, 0.5 and 0.75 s in the ticks of frames 0, 1 and 2. "later" began
    // its wait at the start, while "each" parks anew in frame 1, so "later" comes first in frame
    // 2.
    loop.Frames(3);
    EXPECT_EQ(loop.journal,
              (Journal{"short@0:update", "game@1:update", "each@1:update", "real@1:update",
                       "stoppable@1:update", "later@2:update", "each@2:update"}));
}

// Writes through resumedAt only once the wait is over, so a caller that seeds it with -1 can tell
// a wait that did not end.
Sequence WaitThenRecord(Loop* loop, bool realtime, float seconds, std::int64_t* resumedAt) {
    co_await (realtime ? WaitRealtime(seconds) : WaitSeconds(seconds));
    *resumedAt = loop->time.frameCount;
    loop->Mark("resumed");
}

TEST(SequenceWaitTest, ClockWaitsResumeAtTheFirstFrameWhoseClockReachesTheDueTime) {
    // In frame k the game clock has advanced 0.25 * timeScale * (k + 1), so 1 s at half speed is
    // reached when 0.125 * (k + 1) = 1, in frame 7. A 0.25 s wait is due in frame 0 itself, yet
    // zero, negative and NaN waits end in frame 1, as NextFrame would.
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        float seconds;
        std::int64_t expectedFrame;  // -1: still waiting after 40 frames
    };
    // Every frame is 0.25 s unscaled; frame k starts at unscaled time 0.25 * (k + 1).
    const Case cases[] = {
        {"game 1s", false, 1.0f, 1.0f, 3},
        {"game 1s at half speed", false, 0.5f, 1.0f, 7},
        {"game 1s at double speed", false, 2.0f, 1.0f, 1},
        {"game 1s while paused", false, 0.0f, 1.0f, -1},
        {"game exactly one frame", false, 1.0f, 0.25f, 0},
        {"game zero still waits a frame", false, 1.0f, 0.0f, 1},
        {"game negative still waits a frame", false, 1.0f, -3.0f, 1},
        {"game NaN still waits a frame", false, 1.0f, std::numeric_limits<float>::quiet_NaN(), 1},
        {"real 1s while paused", true, 0.0f, 1.0f, 3},
        {"real 1s at half speed", true, 0.5f, 1.0f, 3},
        {"real zero still waits a frame", true, 1.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        loop.time.timeScale = c.timeScale;
        std::int64_t resumedAt = -1;
        loop.scheduler.Start(nullptr, WaitThenRecord(&loop, c.realtime, c.seconds, &resumedAt));
        // The physics step in each frame offers a tick in the wrong phase; the journal check below
        // accepts only the update tick.
        loop.Frames(40, 1);
        EXPECT_EQ(resumedAt, c.expectedFrame);
        if (c.expectedFrame >= 0) {
            EXPECT_EQ(loop.journal, Journal{fmt::format("resumed@{}:update", c.expectedFrame)});
        }
    }
}

TEST(SequenceWaitTest, GameWaitCountsOnlyScaledTimeWhileRealWaitKeepsCounting) {
    Loop loop;
    std::int64_t gameAt = -1;
    std::int64_t realAt = -1;
    loop.scheduler.Start(nullptr, WaitThenRecord(&loop, false, 1.0f, &gameAt));
    loop.scheduler.Start(nullptr, WaitThenRecord(&loop, true, 1.0f, &realAt));
    loop.Frames(2);  // 0.5 s of game time
    // The game wait has 0.5 s left when its clock stops. The real wait ends in frame 3, during the
    // pause; frames 12 and 13 then add the two missing steps of 0.25 s.
    loop.time.timeScale = 0.0f;
    loop.Frames(10);
    EXPECT_EQ(realAt, 3);
    EXPECT_EQ(gameAt, -1);
    loop.time.timeScale = 1.0f;
    loop.Frames(2);
    EXPECT_EQ(gameAt, 13);
}

Sequence MarkAfterNextFrame(Loop* loop) {
    co_await NextFrame();
    loop->Mark("resumed");
}

// Starts the second sequence from within whichever tick ended the wait, so that its NextFrame
// begins in the middle of that tick.
Sequence StartFromInside(Loop* loop, FrameWait wait) {
    co_await wait;
    loop->Mark("started");
    loop->scheduler.Start(nullptr, MarkAfterNextFrame(loop));
}

TEST(SequenceWaitTest, NextFrameResumesInALaterFrameWhereverItSuspended) {
    struct Case {
        const char* name;
        // When true, the test itself starts the sequence between the physics and update ticks, and
        // the wait field is not used.
        bool fromHook;
        FrameWait wait;
        Journal expected;
    };
    const Case cases[] = {
        {"from a frame hook", true, NextFrame(), {"resumed@2:update"}},
        {"inside a physics tick",
         false,
         NextPhysicsStep(),
         {"started@2:physics", "resumed@3:update"}},
        {"inside the update tick", false, NextFrame(), {"started@2:update", "resumed@3:update"}},
        {"inside the end tick", false, EndOfFrame(), {"started@1:end", "resumed@2:update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        loop.Frame(1);
        // Frame 1 is left open after its physics step. A NextPhysicsStep wait begun here therefore
        // ends in frame 2, and the NextFrame begun in that physics tick must skip frame 2's own
        // update tick, giving frame 3.
        loop.BeginFrame(1);
        if (c.fromHook) {
            loop.scheduler.Start(nullptr, MarkAfterNextFrame(&loop));
        } else {
            loop.scheduler.Start(nullptr, StartFromInside(&loop, c.wait));
        }
        loop.EndFrame();
        loop.Frames(3, 1);
        EXPECT_EQ(loop.journal, c.expected);
    }
}

Sequence WaitOnFlag(Loop* loop, bool until, const bool* flag, int* checks) {
    // Being a local, the predicate stays in the coroutine frame while the sequence sleeps. It
    // counts its calls so that the tests can tell the first check from later polls.
    auto predicate = [flag, checks] {
        ++*checks;
        return *flag;
    };
    loop->Mark("before");
    if (until) {
        co_await Until(predicate);
    } else {
        co_await While(predicate);
    }
    loop->Mark("after");
}

TEST(SequenceWaitTest, ConditionsContinueAtOnceWhenAlreadyMet) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "Until" : "While");
        Loop loop;
        // This value meets either condition from the outset: true ends Until, false ends While.
        // After one check nothing suspends, so the sequence has finished by the time Start
        // returns.
        bool flag = until;
        int checks = 0;
        SequenceHandle handle =
            loop.scheduler.Start(nullptr, WaitOnFlag(&loop, until, &flag, &checks));
        EXPECT_EQ(loop.journal, (Journal{"before@0:outside", "after@0:outside"}));
        EXPECT_EQ(checks, 1);
        EXPECT_FALSE(loop.scheduler.IsRunning(handle));
    }
}

TEST(SequenceWaitTest, ConditionsArePolledOncePerUpdateTickFromTheNextFrame) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "Until" : "While");
        Loop loop;
        // The opposite value keeps the condition unmet, so the check made during Start counts as
        // the first and the sequence parks.
        bool flag = !until;
        int checks = 0;
        loop.BeginFrame(2);
        loop.scheduler.Start(nullptr, WaitOnFlag(&loop, until, &flag, &checks));
        flag = until;  // met already, but not looked at again before the next frame
        loop.EndFrame();
        EXPECT_EQ(checks, 1);
        flag = !until;
        // Three frames with two physics steps each add three checks, taking the count from 1 to 4;
        // polling in the physics ticks too would add more.
        loop.Frames(3, 2);
        EXPECT_EQ(checks, 4);
        loop.BeginFrame(2);
        flag = until;
        loop.EndFrame();
        EXPECT_EQ(checks, 5);
        EXPECT_EQ(loop.journal, (Journal{"before@0:hooks", "after@4:update"}));
    }
}

Sequence WaitForNamedThing(Loop* loop, std::string name) {
    // The binding the g++ 12 rule asks for: a capture with a destructor, outside co_await.
    auto ready = [loop, wanted = name + " is ready"] {
        // Each poll reads the captured string, so it has to live as long as the wait. The test's
        // name gives 33 + 9 = 42 characters, which leaves the frame count to hold the wait until
        // frame 2.
        return loop->time.frameCount >= 2 && wanted.size() > 20;
    };
    co_await Until(ready);
    loop->Mark(name);
}

TEST(SequenceWaitTest, PredicateBoundToALocalKeepsItsCapturesAlive) {
    Loop loop;
    loop.scheduler.Start(nullptr, WaitForNamedThing(&loop, "a name too long for small strings"));
    loop.Frames(4);
    EXPECT_EQ(loop.journal, Journal{"a name too long for small strings@2:update"});
}

Sequence WaitSecondsThenMark(Loop* loop, float seconds, std::string label) {
    co_await WaitSeconds(seconds);
    loop->Mark(label);
}

Sequence WaitForThenMark(Loop* loop, SequenceHandle target) {
    loop->Mark("waiting");
    co_await WaitFor(target);
    loop->Mark("waiter");
}

TEST(SequenceWaitTest, WaitForResumesRightAfterTheTargetFinishesInTheSameTick) {
    Loop loop;
    SequenceHandle target =
        loop.scheduler.Start(nullptr, WaitSecondsThenMark(&loop, 0.5f, "target"));
    loop.scheduler.Start(nullptr, WaitForThenMark(&loop, target));
    loop.Frames(3);
    EXPECT_EQ(loop.journal, (Journal{"waiting@0:outside", "target@1:update", "waiter@1:update"}));
}

TEST(SequenceWaitTest, WaitForAStoppedTargetResumesInTheNextTick) {
    Loop loop;
    SequenceHandle target =
        loop.scheduler.Start(nullptr, WaitSecondsThenMark(&loop, 10.0f, "target"));
    loop.scheduler.Start(nullptr, WaitForThenMark(&loop, target));
    loop.Frame();
    // The target is stopped between frames, with no tick running. The next frame opens with a
    // physics tick and the waiter resumes there, so WaitFor is not tied to the update phase.
    loop.scheduler.Stop(target);
    loop.Frame(1);
    EXPECT_EQ(loop.journal, (Journal{"waiting@0:outside", "waiter@1:physics"}));
}

TEST(SequenceWaitTest, WaitForContinuesAtOnceWhenNothingIsRunningToWaitFor) {
    Loop loop;
    SequenceHandle finished = loop.scheduler.Start(nullptr, WaitSecondsThenMark(&loop, 0.0f, "x"));
    // A zero-second wait ends in frame 1, so two frames are needed before this handle names a
    // finished sequence. Clearing the journal then drops its "x" mark.
    loop.Frames(2);
    loop.journal.clear();
    for (SequenceHandle target : {SequenceHandle{}, finished}) {
        loop.scheduler.Start(nullptr, WaitForThenMark(&loop, target));
    }
    EXPECT_EQ(loop.journal, (Journal{"waiting@2:outside", "waiter@2:outside", "waiting@2:outside",
                                     "waiter@2:outside"}));
}

Sequence WaitForSelf(Loop* loop) {
    co_await NextFrame();
    // The handle is the running sequence's own, so this wait could not end by itself. It has to
    // log one error and let the body continue within the same tick.
    co_await WaitFor(loop->scheduler.CurrentSequence());
    loop->Mark("went on");
}

TEST(SequenceWaitTest, WaitingForItselfIsReportedAndDoesNotHang) {
    Loop loop;
    ScopedLogCapture capture;
    loop.scheduler.Start(nullptr, WaitForSelf(&loop));
    loop.Frames(2);
    EXPECT_EQ(loop.journal, Journal{"went on@1:update"});
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace sequence_wait_test
}  // namespace bistro::platform
