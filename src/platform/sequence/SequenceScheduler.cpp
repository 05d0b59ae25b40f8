/*
 * Drives suspended coroutines through reusable slots addressed by index and generation. Start
 * fills a slot and runs the sequence to its first suspension, where the Park functions record what
 * it waits for. Tick later checks those records and resumes the ones that are due through Resume
 * and Run. Entries are not removed when a sequence stops; they go stale and are dropped when a
 * generation and wait-kind check fails. User code can run inside Start, Stop, Tick and frame
 * destruction and may grow the tables, so slots are looked up again by index afterwards. Finish is
 * the single way out and recycles the slot.
 */
#include "platform/sequence/SequenceScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

struct ExecutionContext {
    SequenceScheduler* scheduler = nullptr;
    SequenceHandle sequence;
};

// Per thread, and static to this source, so Current() works without a scheduler at hand. It holds
// a null scheduler and a default handle while nothing executes.
thread_local ExecutionContext tExecuting;

// Marks what is executing for Current()/CurrentSequence(); nests, because a sequence may start
// another that runs inside it.
class ExecutingScope {
public:
    ExecutingScope(SequenceScheduler* scheduler, SequenceHandle sequence) : saved_(tExecuting) {
        tExecuting = {scheduler, sequence};
    }
    ~ExecutingScope() { tExecuting = saved_; }
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;

private:
    // What was executing before this scope. If A starts B, B's scope saves A and restores it when
    // B first suspends, so A is again the current sequence for the rest of its own run.
    ExecutionContext saved_;
};

std::size_t PhaseOf(SequenceWaitKind wait) {
    switch (wait) {
        case SequenceWaitKind::PhysicsStep:
            return static_cast<std::size_t>(SequencePhase::AfterPhysicsStep);
        case SequenceWaitKind::EndOfFrame:
            return static_cast<std::size_t>(SequencePhase::EndOfFrame);
        // Game time, real time, next-frame and condition waits all share the after-update phase.
        default:
            return static_cast<std::size_t>(SequencePhase::AfterUpdate);
    }
}

std::uint32_t NextGeneration(std::uint32_t generation) {
    ++generation;
    // Skips 0 on wraparound, since a default handle carries generation 0: 0xffffffff is followed
    // by 1, not 0.
    return generation == 0 ? 1 : generation;
}

}  // namespace

SequenceScheduler::SequenceScheduler(const Time& time) : time_(time) {}

SequenceScheduler::~SequenceScheduler() {
    // Set before any frame is destroyed: a destructor that calls Start is then refused, so the
    // slot tables cannot grow under the loop below.
    destroying_ = true;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (!states_[i].live) continue;
        if (states_[i].executing) {
            Log::Error("A sequence scheduler was destroyed by one of its own sequences");
            continue;
        }
        Finish(i);
    }
}

SequenceScheduler* SequenceScheduler::Current() {
    return tExecuting.scheduler;
}

SequenceHandle SequenceScheduler::CurrentSequence() const {
    // With several schedulers, a sequence of another one yields a default handle here, not a
    // handle that would name an unrelated slot of this scheduler.
    return tExecuting.scheduler == this ? tExecuting.sequence : SequenceHandle{};
}

SequenceHandle SequenceScheduler::Start(const void* owner, Sequence sequence) {
    return Start(owner, nullptr, std::move(sequence));
}

SequenceHandle SequenceScheduler::Start(const void* owner, const char* name, Sequence sequence) {
    // From here this function owns the frame, so the refusal path has to destroy it. The null test
    // comes first because done() may not be called on an empty handle.
    Sequence::Handle root = sequence.Release();
    if (!root || root.done() || destroying_) {
        if (root) root.destroy();
        Log::Warning(
            "A timed sequence was not started: it is empty, already run or its "
            "scheduler is shutting down");
        return {};
    }
    std::uint32_t index = AllocateSlot();
    Slot& slot = slots_[index];
    slot.root = root;
    slot.leaf = root;
    slot.owner = owner;
    slot.name = name;
    states_[index].live = true;
    root.promise().scheduler = this;
    root.promise().slot = index;
    LinkOwner(index);
    ++running_;
    // Built before Run, because a sequence that finishes at once has its slot recycled there. A
    // slot at generation 1 moves on to 2, and the returned handle, still holding 1, correctly
    // reads as not running.
    SequenceHandle handle{index, states_[index].generation};
    Run(index, root);
    return handle;
}

// Destroys a suspended sequence at once, but only marks an executing one, whose frame is still on
// the machine stack; Run or EvaluatePredicate finishes it once control returns.
void SequenceScheduler::Stop(SequenceHandle handle) {
    if (!IsRunning(handle)) return;
    SlotState& state = states_[handle.index];
    if (state.executing) {
        state.stopping = true;
        // Counted out now, since IsRunning is false from this moment. Finish skips its own
        // decrement for a stopping sequence, and a second Stop returns early, so the count drops
        // once.
        --running_;
        return;
    }
    Finish(handle.index);
}

// Stops newest first, as LinkOwner adds at the head. A null owner is a group like any other.
// Sequences that destructors start for the same owner meanwhile are not in the collected list and
// keep running.
void SequenceScheduler::StopAll(const void* owner) {
    auto head = ownerHeads_.find(owner);
    if (head == ownerHeads_.end()) return;
    // Collected first: stopping runs destructors that may start or stop other sequences.
    std::vector<SequenceHandle> doomed;
    for (std::uint32_t i = head->second; i != kNoSlot; i = slots_[i].ownerNext) {
        doomed.push_back({i, states_[i].generation});
    }
    for (SequenceHandle handle : doomed) Stop(handle);
}

void SequenceScheduler::RequestStop(SequenceHandle handle) {
    // Only sets a flag; nothing is resumed here. IsDue reads it for marked waits in their next
    // tick, and Finish clears it with the rest of the slot.
    if (IsRunning(handle)) slots_[handle.index].stopRequested = true;
}

bool SequenceScheduler::IsStopRequested(SequenceHandle handle) const {
    return IsRunning(handle) && slots_[handle.index].stopRequested;
}

std::string SequenceScheduler::Dump(
    const std::function<std::string(const void* owner)>& ownerLabel) const {
    std::string out;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const SlotState& state = states_[i];
        // A sequence marked as stopping is left out even while its frame still exists, in line
        // with IsRunning and RunningCount.
        if (!state.live || state.stopping) continue;
        const Slot& slot = slots_[i];
        std::string line;
        if (!slot.owner) {
            line = "-";
        } else if (ownerLabel) {
            line = ownerLabel(slot.owner);
        } else {
            char address[32];
            std::snprintf(address, sizeof address, "%p", slot.owner);
            line = address;
        }
        line += '/';
        line += slot.name ? slot.name : "sequence";
        line += ": ";
        line += DescribeWait(i);
        if (slot.stopRequested) line += " (stop requested)";
        out += line;
        out += '\n';
    }
    return out;
}

std::string SequenceScheduler::DescribeWait(std::uint32_t index) const {
    const SlotState& state = states_[index];
    if (state.executing) return "running";
    switch (state.wait) {
        case SequenceWaitKind::GameTime:
        case SequenceWaitKind::Realtime: {
            const bool game = state.wait == SequenceWaitKind::GameTime;
            double left = 0.0;
            // A timed wait may be in its phase list (zero-length or ended by a stop request), in
            // deferred_ or in a heap, so each is searched. One already moved to wokenNow_ is not
            // found and shows 0.0 s. With due 102.5 and the clock at 101.2, the text reads 1.3 s
            // left.
            for (const auto* list :
                 {&parked_[PhaseOf(state.wait)], &deferred_, &gameTimed_, &realTimed_}) {
                for (const Parked& p : *list) {
                    if (p.index == index && p.generation == state.generation &&
                        p.wait == state.wait)
                        left = p.due - (game ? time_.time : time_.unscaledTime);
                }
            }
            char text[64];
            std::snprintf(text, sizeof text, "%s %.1f s left",
                          game ? "WaitSeconds" : "WaitRealtime", left > 0.0 ? left : 0.0);
            return text;
        }
        case SequenceWaitKind::NextFrame:
            return "NextFrame";
        case SequenceWaitKind::EndOfFrame:
            return "EndOfFrame";
        case SequenceWaitKind::PhysicsStep:
            return "NextPhysicsStep";
        case SequenceWaitKind::Condition:
            return slots_[index].predicateWanted ? "Until(pred)" : "While(pred)";
        case SequenceWaitKind::SequenceEnd:
            return "WaitFor(sequence)";
        case SequenceWaitKind::Signal:
            return "WaitSignal";
        case SequenceWaitKind::None:
            break;
    }
    return "not waiting";
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    // Lets a handle with an unknown index read as not running. A default handle passes this test
    // once slot 0 exists, but fails on the generation, which starts at 1.
    if (handle.index >= states_.size()) return false;
    const SlotState& state = states_[handle.index];
    return state.generation == handle.generation && state.live && !state.stopping;
}

void SequenceScheduler::Tick(SequencePhase phase) {
    // A nested tick would overwrite tickingPhase_ and compact a list that the outer one is
    // walking. The second test also catches a sequence that runs from Start, outside any tick.
    if (inTick_ || tExecuting.scheduler == this) {
        Log::Error("SequenceScheduler::Tick was called from inside a sequence or a tick; ignored");
        return;
    }
    inTick_ = true;
    // Sequences that park on this phase while it ticks go to deferred_, so this tick cannot
    // reach them and `parked` can be compacted in place.
    tickingPhase_ = static_cast<std::size_t>(phase);
    // Waiters whose target ended outside a tick go first. tickingPhase_ is already set, so
    // whatever they park on this phase is deferred and not seen below.
    ResumeEndWaiters();
    if (phase == SequencePhase::AfterUpdate) CollectWoken();
    std::vector<Parked>& parked = parked_[tickingPhase_];
    std::size_t kept = 0;
    const std::size_t count = parked.size();
    std::size_t woken = 0;
    // The list and the woken sleepers are each in the order they began waiting: merged, the
    // tick resumes in that order, as if the sleepers had sat in the list all along.
    for (std::size_t i = 0; i < count || woken < wokenNow_.size();) {
        // Takes the sleeper when the list is used up or the sleeper began waiting earlier: list
        // orders 3 and 7 with a sleeper of order 5 resume as 3, 5, 7.
        if (woken < wokenNow_.size() && (i == count || wokenNow_[woken].order < parked[i].order)) {
            const Parked entry = wokenNow_[woken++];
            if (!IsParked(entry.index, entry.generation, entry.wait)) continue;
            Resume(entry.index);
            ResumeEndWaiters();
            continue;
        }
        const Parked entry = parked[i++];
        if (!IsParked(entry.index, entry.generation, entry.wait)) continue;
        if (!IsDue(entry)) {
            // Checked again because IsDue may have run a predicate that stopped this very
            // sequence; keeping the entry would then carry a stale one along. `kept` never passes
            // `i`, so the write cannot hit an unread entry.
            if (IsParked(entry.index, entry.generation, entry.wait)) parked[kept++] = entry;
            continue;
        }
        Resume(entry.index);
        ResumeEndWaiters();
    }
    wokenNow_.clear();
    parked.resize(kept);
    // Deferred entries have higher order numbers than those kept, so appending them leaves the
    // phase list sorted by order, which the merge above relies on.
    for (const Parked& entry : deferred_) {
        if (entry.sleeps) {
            QueueTimed(entry);
        } else {
            parked.push_back(entry);
        }
    }
    deferred_.clear();
    inTick_ = false;
}

std::vector<SequenceScheduler::Parked>& SequenceScheduler::TimedQueue(SequenceWaitKind wait) {
    // Expects one of the two timed kinds; only entries with `sleeps` set, which are positive timed
    // waits, get here.
    return wait == SequenceWaitKind::GameTime ? gameTimed_ : realTimed_;
}

void SequenceScheduler::QueueTimed(const Parked& entry) {
    std::vector<Parked>& heap = TimedQueue(entry.wait);
    // Stopped sequences leave their entries behind; once they are the most, sweep them out.
    if (heap.size() >= 64 && heap.size() >= 2 * running_) {
        std::erase_if(heap,
                      [this](const Parked& p) { return !IsParked(p.index, p.generation, p.wait); });
        std::make_heap(heap.begin(), heap.end(), LaterDue{});
    }
    heap.push_back(entry);
    std::push_heap(heap.begin(), heap.end(), LaterDue{});
}

// Pops each heap while its front is due, adds the fired signals and sorts all of it by when the
// waits began. Signals that fire later in the same tick land in the emptied signalled_ and wait
// for the next after-update tick.
void SequenceScheduler::CollectWoken() {
    wokenNow_.clear();
    const auto takeDue = [this](std::vector<Parked>& heap, double now) {
        while (!heap.empty() && now >= heap.front().due) {
            std::pop_heap(heap.begin(), heap.end(), LaterDue{});
            wokenNow_.push_back(heap.back());
            heap.pop_back();
        }
    };
    takeDue(gameTimed_, time_.time);
    takeDue(realTimed_, time_.unscaledTime);
    wokenNow_.insert(wokenNow_.end(), signalled_.begin(), signalled_.end());
    signalled_.clear();
    std::sort(wokenNow_.begin(), wokenNow_.end(),
              [](const Parked& a, const Parked& b) { return a.order < b.order; });
}

void SequenceScheduler::ParkSignal(std::uint32_t index) {
    states_[index].wait = SequenceWaitKind::Signal;
    // The order is taken when the wait begins, not when the signal fires, so a woken sequence
    // resumes in its place among the other waits.
    slots_[index].signalOrder = nextOrder_++;
    slots_[index].signalled = false;
}

void SequenceScheduler::Wake(SequenceHandle handle) {
    if (!IsParked(handle.index, handle.generation, SequenceWaitKind::Signal)) return;
    Slot& slot = slots_[handle.index];
    // Firing twice before the tick must queue one entry. A second would still match if the resumed
    // sequence waited on a signal again, and would end that new wait early.
    if (slot.signalled) return;
    slot.signalled = true;
    Parked& entry = signalled_.emplace_back();
    entry.index = handle.index;
    entry.generation = handle.generation;
    entry.wait = SequenceWaitKind::Signal;
    entry.endsOnStopRequest = false;
    entry.notBeforeFrame = 0;
    entry.due = 0.0;
    entry.order = slot.signalOrder;
    entry.sleeps = false;
}

// Turns a wait into a clock time and an earliest frame. In frame 10 at time 100, a 2.5 s wait is
// due at 102.5, while a zero, negative or NaN wait is due at 100 but not before frame 11.
void SequenceScheduler::ParkFrameWait(std::uint32_t index, SequenceWaitKind wait, float seconds,
                                      bool endsOnStopRequest) {
    SlotState& state = states_[index];
    state.wait = wait;
    // Physics-step and end-of-frame waits need no frame rule: a tick never reaches what
    // parked during it.
    std::int64_t notBeforeFrame = time_.frameCount;
    double due = 0.0;
    bool sleeps = false;
    if (wait == SequenceWaitKind::NextFrame) {
        notBeforeFrame = time_.frameCount + 1;
    } else if (wait == SequenceWaitKind::GameTime || wait == SequenceWaitKind::Realtime) {
        double now = wait == SequenceWaitKind::GameTime ? time_.time : time_.unscaledTime;
        // NaN compares false, so it takes the zero-wait path instead of waiting forever.
        bool positive = seconds > 0.0f;
        due = now + (positive ? static_cast<double>(seconds) : 0.0);
        if (!positive) notBeforeFrame = time_.frameCount + 1;
        // A wait that a stop request can end must stay in the phase list, where IsDue looks at it
        // in each tick; in a heap it would go unseen until its time came.
        sleeps = positive && !endsOnStopRequest;
    }
    Park(PhaseOf(wait),
         {index, state.generation, wait, endsOnStopRequest, notBeforeFrame, due, 0, sleeps});
}

void SequenceScheduler::ParkCondition(std::uint32_t index, std::function<bool()>* predicate,
                                      bool wanted, bool endsOnStopRequest) {
    Slot& slot = slots_[index];
    slot.predicate = predicate;
    slot.predicateWanted = wanted;
    SlotState& state = states_[index];
    state.wait = SequenceWaitKind::Condition;
    Park(PhaseOf(SequenceWaitKind::Condition),
         {index, state.generation, SequenceWaitKind::Condition, endsOnStopRequest,
          time_.frameCount + 1, 0.0, 0, false});
}

// Returns false when no wait was registered, because the target has ended, is stopping or is the
// caller itself, which could never see its own end. Otherwise the target's slot remembers the
// waiter, and Finish hands it on.
bool SequenceScheduler::ParkUntilEnded(std::uint32_t index, SequenceHandle target) {
    if (!IsRunning(target)) return false;
    if (target.index == index) {
        Log::Error("A timed sequence waited for itself to end; it continues at once");
        return false;
    }
    SlotState& state = states_[index];
    state.wait = SequenceWaitKind::SequenceEnd;
    slots_[target.index].endWaiters.push_back({index, state.generation});
    return true;
}

void SequenceScheduler::Park(std::size_t phase, Parked entry) {
    entry.order = nextOrder_++;
    // Only the phase being ticked is deferred. Parking on another phase goes straight to its list
    // or heap, which the current tick does not walk.
    const bool ticking = inTick_ && phase == tickingPhase_;
    if (entry.sleeps && !ticking) {
        QueueTimed(entry);
        return;
    }
    std::vector<Parked>& list = ticking ? deferred_ : parked_[phase];
    // Field by field into the new element: copying the aggregate through the stack stalls on
    // store forwarding, which showed as the top cost of a busy frame.
    Parked& parked = list.emplace_back();
    parked.index = entry.index;
    parked.generation = entry.generation;
    parked.wait = entry.wait;
    parked.endsOnStopRequest = entry.endsOnStopRequest;
    parked.notBeforeFrame = entry.notBeforeFrame;
    parked.due = entry.due;
    parked.order = entry.order;
    parked.sleeps = entry.sleeps;
}

void SequenceScheduler::TransferTo(std::uint32_t index, Sequence::Handle frame) {
    Slot& slot = slots_[index];
    // `leaf` outlives this run and tells a later Resume or Finish where the chain's innermost
    // frame is; `next` only tells the loop in Run what to enter now.
    slot.leaf = frame;
    slot.next = frame;
}

// Reuses the most recently freed slot, else grows both tables together so that one index fits
// both. Growth invalidates references into them, so callers take theirs afterwards.
std::uint32_t SequenceScheduler::AllocateSlot() {
    if (freeHead_ != kNoSlot) {
        std::uint32_t index = freeHead_;
        freeHead_ = slots_[index].nextFree;
        slots_[index].nextFree = kNoSlot;
        return index;
    }
    slots_.emplace_back();
    states_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void SequenceScheduler::LinkOwner(std::uint32_t index) {
    auto [head, inserted] = ownerHeads_.try_emplace(slots_[index].owner, index);
    if (inserted) return;
    // Inserts at the head: with slot 2 in the list, adding slot 5 gives 5 -> 2 and makes 5 the
    // head.
    slots_[index].ownerNext = head->second;
    slots_[head->second].ownerPrev = index;
    head->second = index;
}

// Needs the slot's owner and links intact, so it runs before Finish resets them. Removing the head
// moves the map entry to the next slot; removing the last one erases it, so the map keeps no
// owners without sequences.
void SequenceScheduler::UnlinkOwner(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.ownerPrev != kNoSlot) {
        slots_[slot.ownerPrev].ownerNext = slot.ownerNext;
    } else if (slot.ownerNext != kNoSlot) {
        ownerHeads_[slot.owner] = slot.ownerNext;
    } else {
        ownerHeads_.erase(slot.owner);
    }
    if (slot.ownerNext != kNoSlot) slots_[slot.ownerNext].ownerPrev = slot.ownerPrev;
    slot.ownerPrev = kNoSlot;
    slot.ownerNext = kNoSlot;
}

// Tells whether an entry still describes a real wait: the generation rejects a recycled slot, the
// wait kind a sequence that has moved on. The index is not range-checked and must name an existing
// slot.
bool SequenceScheduler::IsParked(std::uint32_t index, std::uint32_t generation,
                                 SequenceWaitKind wait) const {
    const SlotState& state = states_[index];
    return state.generation == generation && state.live && !state.stopping && !state.executing &&
           state.wait == wait;
}

bool SequenceScheduler::IsDue(const Parked& entry) {
    // Read only for marked waits, so that the unmarked ones never touch the cold slot table.
    if (entry.endsOnStopRequest && slots_[entry.index].stopRequested) return true;
    if (time_.frameCount < entry.notBeforeFrame) return false;
    switch (entry.wait) {
        case SequenceWaitKind::GameTime:
            return time_.time >= entry.due;
        case SequenceWaitKind::Realtime:
            return time_.unscaledTime >= entry.due;
        case SequenceWaitKind::Condition:
            return EvaluatePredicate(entry.index);
        default:
            return true;
    }
}

bool SequenceScheduler::EvaluatePredicate(std::uint32_t index) {
    bool holds;
    {
        // Counts as executing, so a predicate that stops its own sequence does not destroy
        // the frame holding the predicate while it runs.
        ExecutingScope scope(this, {index, states_[index].generation});
        states_[index].executing = true;
        // The wait ends when the result equals the wanted value: true for Until, false for While.
        holds = (*slots_[index].predicate)() == slots_[index].predicateWanted;
    }
    // Re-read: the predicate may have started sequences and grown the tables.
    SlotState& state = states_[index];
    state.executing = false;
    if (state.stopping) {
        Finish(index);
        // Finish has destroyed the frame, so false keeps Tick from resuming it, and the IsParked
        // check that follows there drops the entry.
        return false;
    }
    return holds;
}

void SequenceScheduler::Resume(std::uint32_t index) {
    // Clears the wait's traces before the frame runs on. The predicate lives in that frame and may
    // be gone after the resume.
    states_[index].wait = SequenceWaitKind::None;
    Slot& slot = slots_[index];
    slot.predicate = nullptr;
    slot.signalled = false;
    Run(index, slot.leaf);
}

void SequenceScheduler::Run(std::uint32_t index, Sequence::Handle first) {
    {
        ExecutingScope scope(this, {index, states_[index].generation});
        states_[index].executing = true;
        // Child starts and child ends hand over through `next` instead of nesting calls, so
        // the depth of nested sequences never reaches the machine stack.
        for (Sequence::Handle frame = first; frame;) {
            // Emptied before each resume: if the frame suspends on a wait instead of handing over,
            // `next` stays empty and the loop ends.
            slots_[index].next = {};
            frame.resume();
            // Re-read: the sequence may have started others and grown the tables.
            if (states_[index].stopping) break;
            frame = slots_[index].next;
        }
    }
    // Cleared only after the loop, so a Stop from anywhere inside the run takes the marking path.
    // The scope has closed too, so destructors run by Finish do not see this sequence as current.
    states_[index].executing = false;
    Slot& slot = slots_[index];
    slot.next = {};
    if (states_[index].stopping || slot.root.done()) Finish(index);
}

void SequenceScheduler::ResumeEndWaiters() {
    // Indexed: resuming may end more sequences and append to the list.
    for (std::size_t i = 0; i < endedWaits_.size(); ++i) {
        // Copied, since Resume may append and reallocate the list. If A waits for B and B for C,
        // the end of C resumes B, and if B then ends, A is appended and resumed in this same loop.
        SequenceHandle waiter = endedWaits_[i];
        if (IsParked(waiter.index, waiter.generation, SequenceWaitKind::SequenceEnd)) {
            Resume(waiter.index);
        }
    }
    endedWaits_.clear();
}

void SequenceScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    SlotState& state = states_[index];
    if (!state.stopping) --running_;
    // Saved because the slot is wiped before the frames are destroyed. The waiters are likewise
    // moved out first, to be resumed by a tick and not from here.
    Sequence::Handle leaf = slot.leaf;
    endedWaits_.insert(endedWaits_.end(), slot.endWaiters.begin(), slot.endWaiters.end());
    UnlinkOwner(index);
    // Freed before the frames are destroyed: their destructors may start sequences, which may
    // reuse this slot under its new generation.
    state = SlotState{NextGeneration(state.generation)};
    slot = Slot{};
    slot.nextFree = freeHead_;
    freeHead_ = index;
    DestroyChain(leaf);
}

void SequenceScheduler::DestroyChain(Sequence::Handle leaf) {
    // Innermost first, as a call stack unwinds, and iteratively, so a deep chain of nested
    // sequences does not recurse through the destructors of the awaiters holding them.
    for (Sequence::Handle frame = leaf; frame;) {
        Sequence::promise_type& promise = frame.promise();
        Sequence::Handle parent = promise.parent;
        // Empties the holder's handle so that destroying the parent frame next does not destroy
        // this one a second time. `parent` was read beforehand because the promise is part of the
        // frame and dies with it.
        if (promise.owner) *promise.owner = {};
        frame.destroy();
        frame = parent;
    }
}

}  // namespace bistro::platform
