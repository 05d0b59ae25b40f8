#pragma once
// Owns and drives running sequences. The frame loop ticks it in three phases:
//   AfterPhysicsStep  after each physics step (NextPhysicsStep)
//   AfterUpdate       after the per-frame hooks, once a frame (WaitSeconds, WaitRealtime,
//                     NextFrame, Until, While)
//   EndOfFrame        at the end of each frame (EndOfFrame)
// WaitFor has no phase: it resumes right after its target ends inside a tick, or in the next
// tick of any phase when the target was stopped outside the ticks.
// A tick resumes only sequences that were already waiting when it began, in the order they
// began waiting, so a sequence that suspends during a tick is never resumed by that same tick.
//
// Waits that only time or an event can end sleep: a timed wait sits in a queue ordered by
// when it is due, and a tick looks only at the front of it; a sequence waiting on a
// SequenceSignal is touched only when the signal fires. Neither is looked at every frame.
// Frame identity comes from Time::frameCount; times from Time::time and Time::unscaledTime.
//
// Single-threaded: everything runs on the main thread. Start, Stop and StopAll may be called
// from anywhere, including from inside a running sequence, a wait predicate or a destructor
// that stopping runs. A sequence stopped while it is executing (itself, or an ancestor of a
// sequence it started) is destroyed right after it next suspends or finishes, never while its
// frame is running.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"
#include "platform/time/Time.h"

namespace bistro::platform {

enum class SequencePhase : std::uint8_t { AfterPhysicsStep, AfterUpdate, EndOfFrame };

class SequenceScheduler {
public:
    // Keeps a reference to the frame clock, which must outlive the scheduler.
    explicit SequenceScheduler(const Time& time);
    // Destroys every sequence still running (their destructors run).
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs `sequence` at once up to its first suspension and keeps it. `owner` groups sequences
    // for StopAll and may be null. A sequence that ends without suspending still gets a handle
    // (reading as not running). An empty sequence is refused with a warning.
    SequenceHandle Start(const void* owner, Sequence sequence);
    // The same, under a name for the dump; `name` must outlive the sequence (a literal).
    SequenceHandle Start(const void* owner, const char* name, Sequence sequence);
    // Destroys the sequence and its nested children; no-op for ended or default handles.
    void Stop(SequenceHandle handle);
    void StopAll(const void* owner);
    // Asks the sequence to stop without destroying it: it reads StopRequested() as true, and
    // its waits marked OrStopRequest() end in the next tick of their phase. It runs on until
    // it returns, and may ignore the request. No-op for ended or default handles.
    void RequestStop(SequenceHandle handle);
    bool IsStopRequested(SequenceHandle handle) const;

    bool IsRunning(SequenceHandle handle) const;
    std::size_t RunningCount() const { return running_; }

    // One line per running sequence, in slot order: "<owner>/<name>: <wait>", for example
    // "Oven#12/Cook: WaitSeconds 1.3 s left", "?/Blink: Until(pred)". `ownerLabel` names an
    // owner (by default its address; "-" for none); unnamed sequences show as "sequence".
    std::string Dump(const std::function<std::string(const void* owner)>& ownerLabel = {}) const;

    void Tick(SequencePhase phase);

    // The scheduler whose sequence (or wait predicate) is executing on this thread, else null.
    static SequenceScheduler* Current();
    // The handle of the sequence executing on this scheduler, else a default handle.
    SequenceHandle CurrentSequence() const;

private:
    friend struct Sequence::FinalAwaiter;
    friend class Sequence::ChildAwaiter;
    friend class FrameWait;
    friend class ConditionWait;
    friend class SequenceEndWait;
    friend class SignalWait;
    friend class SequenceSignal;

    static constexpr std::uint32_t kNoSlot = 0xffffffffu;

    struct Slot {
        Sequence::Handle root;
        // Innermost live frame of the nested chain: the one a wait resumes.
        Sequence::Handle leaf;
        // Frame the run loop enters next, when control passes to a child or back to a parent.
        Sequence::Handle next;
        const void* owner = nullptr;
        const char* name = nullptr;
        // Lives in the awaiting frame's ConditionWait while the sequence waits on it.
        std::function<bool()>* predicate = nullptr;
        // Sequences waiting (WaitFor) for this one to end.
        std::vector<SequenceHandle> endWaiters;
        std::uint32_t ownerPrev = kNoSlot;
        std::uint32_t ownerNext = kNoSlot;
        std::uint32_t nextFree = kNoSlot;
        bool predicateWanted = true;
        bool stopRequested = false;
        // While waiting on a signal: when it began, and whether the signal has fired.
        std::uint64_t signalOrder = 0;
        bool signalled = false;
    };

    // The part of a slot a tick reads for every parked entry, kept apart in a dense array so
    // that validating thousands of entries stays in cache.
    struct SlotState {
        std::uint32_t generation = 1;
        SequenceWaitKind wait = SequenceWaitKind::None;
        bool live = false;
        bool executing = false;
        bool stopping = false;
    };

    // One suspended sequence in a phase list; the clock fields are copied here so that a tick
    // mostly reads this compact array.
    struct Parked {
        std::uint32_t index;
        std::uint32_t generation;
        SequenceWaitKind wait;
        // Ends early once a stop is requested (the wait was marked OrStopRequest()).
        bool endsOnStopRequest;
        std::int64_t notBeforeFrame;
        double due;
        // When it began waiting, counted over every wait: a tick resumes in this order.
        std::uint64_t order;
        // A timed wait that only its time ends: it sleeps in a timed queue.
        bool sleeps;
    };
    // Timed waits by when they are due (the earliest on top of the heap), then by order.
    struct LaterDue {
        bool operator()(const Parked& a, const Parked& b) const {
            return a.due > b.due || (a.due == b.due && a.order > b.order);
        }
    };

    // Called by the awaiters while the sequence in `index` suspends.
    void ParkFrameWait(std::uint32_t index, SequenceWaitKind wait, float seconds,
                       bool endsOnStopRequest);
    void ParkCondition(std::uint32_t index, std::function<bool()>* predicate, bool wanted,
                       bool endsOnStopRequest);
    bool ParkUntilEnded(std::uint32_t index, SequenceHandle target);
    void TransferTo(std::uint32_t index, Sequence::Handle frame);
    void Park(std::size_t phase, Parked entry);
    // The timed queue of the clock `wait` reads (game time or real time).
    std::vector<Parked>& TimedQueue(SequenceWaitKind wait);
    void QueueTimed(const Parked& entry);
    // Moves the timed waits due now and the signalled waits to wokenNow_, in order.
    void CollectWoken();
    void ParkSignal(std::uint32_t index);
    void Wake(SequenceHandle handle);

    std::uint32_t AllocateSlot();
    void LinkOwner(std::uint32_t index);
    void UnlinkOwner(std::uint32_t index);
    bool IsParked(std::uint32_t index, std::uint32_t generation, SequenceWaitKind wait) const;
    bool IsDue(const Parked& entry);
    bool EvaluatePredicate(std::uint32_t index);
    void Resume(std::uint32_t index);
    void Run(std::uint32_t index, Sequence::Handle first);
    void ResumeEndWaiters();
    void Finish(std::uint32_t index);
    static void DestroyChain(Sequence::Handle leaf);
    std::string DescribeWait(std::uint32_t index) const;

    const Time& time_;
    std::vector<Slot> slots_;
    std::vector<SlotState> states_;  // parallel to slots_
    std::uint32_t freeHead_ = kNoSlot;
    std::unordered_map<const void*, std::uint32_t> ownerHeads_;
    std::array<std::vector<Parked>, 3> parked_;
    // Parked during the tick of their own phase; joins that phase's list when the tick ends.
    std::vector<Parked> deferred_;
    // Positive waits of game time and of real time that no stop request ends: heaps.
    std::vector<Parked> gameTimed_, realTimed_;
    // Sequences whose signal fired, waiting for the next after-update tick.
    std::vector<Parked> signalled_;
    std::vector<Parked> wokenNow_;  // a tick's share of the two above, in order
    std::uint64_t nextOrder_ = 0;
    std::size_t tickingPhase_ = 0;
    // Sequences whose WaitFor target has ended, resumed by the next (or current) tick.
    std::vector<SequenceHandle> endedWaits_;
    std::size_t running_ = 0;
    bool inTick_ = false;
    bool destroying_ = false;
};

}  // namespace bistro::platform
