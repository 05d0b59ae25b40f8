#include "platform/sequence/SequenceScheduler.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

struct ExecutionContext {
    SequenceScheduler* scheduler = nullptr;
    SequenceHandle sequence;
};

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
    ExecutionContext saved_;
};

std::size_t PhaseOf(SequenceWaitKind wait) {
    switch (wait) {
        case SequenceWaitKind::PhysicsStep:
            return static_cast<std::size_t>(SequencePhase::AfterPhysicsStep);
        case SequenceWaitKind::EndOfFrame:
            return static_cast<std::size_t>(SequencePhase::EndOfFrame);
        default:
            return static_cast<std::size_t>(SequencePhase::AfterUpdate);
    }
}

std::uint32_t NextGeneration(std::uint32_t generation) {
    ++generation;
    return generation == 0 ? 1 : generation;
}

}  // namespace

SequenceScheduler::SequenceScheduler(const Time& time) : time_(time) {}

SequenceScheduler::~SequenceScheduler() {
    destroying_ = true;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].live) continue;
        if (slots_[i].executing) {
            Log::Error("A sequence scheduler was destroyed by one of its own sequences");
            continue;
        }
        Finish(i);
    }
}

SequenceScheduler* SequenceScheduler::Current() { return tExecuting.scheduler; }

SequenceHandle SequenceScheduler::CurrentSequence() const {
    return tExecuting.scheduler == this ? tExecuting.sequence : SequenceHandle{};
}

SequenceHandle SequenceScheduler::Start(const void* owner, Sequence sequence) {
    Sequence::Handle root = sequence.Release();
    if (!root || root.done() || destroying_) {
        if (root) root.destroy();
        Log::Warning("A timed sequence was not started: it is empty, already run or its "
                     "scheduler is shutting down");
        return {};
    }
    std::uint32_t index = AllocateSlot();
    Slot& slot = slots_[index];
    slot.root = root;
    slot.leaf = root;
    slot.owner = owner;
    slot.live = true;
    root.promise().scheduler = this;
    root.promise().slot = index;
    LinkOwner(index);
    ++running_;
    SequenceHandle handle{index, slot.generation};
    Run(index, root);
    return handle;
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = slots_[handle.index];
    if (slot.executing) {
        slot.stopping = true;
        --running_;
        return;
    }
    Finish(handle.index);
}

void SequenceScheduler::StopAll(const void* owner) {
    auto head = ownerHeads_.find(owner);
    if (head == ownerHeads_.end()) return;
    // Collected first: stopping runs destructors that may start or stop other sequences.
    std::vector<SequenceHandle> doomed;
    for (std::uint32_t i = head->second; i != kNoSlot; i = slots_[i].ownerNext) {
        doomed.push_back({i, slots_[i].generation});
    }
    for (SequenceHandle handle : doomed) Stop(handle);
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    if (handle.index >= slots_.size()) return false;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation && slot.live && !slot.stopping;
}

void SequenceScheduler::Tick(SequencePhase phase) {
    if (inTick_) {
        Log::Error("SequenceScheduler::Tick was called from inside a tick; ignored");
        return;
    }
    inTick_ = true;
    ResumeEndWaiters();
    std::vector<Parked>& parked = parked_[static_cast<std::size_t>(phase)];
    // Swapped out so that sequences parking during this tick land in `parked` and wait for
    // the next tick.
    ticking_.clear();
    ticking_.swap(parked);
    kept_.clear();
    for (const Parked& entry : ticking_) {
        if (!IsParked(entry.index, entry.generation, entry.wait)) continue;
        if (!IsDue(entry)) {
            if (IsParked(entry.index, entry.generation, entry.wait)) kept_.push_back(entry);
            continue;
        }
        Resume(entry.index);
        ResumeEndWaiters();
    }
    kept_.insert(kept_.end(), parked.begin(), parked.end());
    parked.swap(kept_);
    inTick_ = false;
}

void SequenceScheduler::ParkFrameWait(std::uint32_t index, SequenceWaitKind wait, float seconds) {
    Slot& slot = slots_[index];
    slot.wait = wait;
    // Physics-step and end-of-frame waits need no frame rule: the tick snapshot alone keeps
    // them from resuming in the tick they suspended in.
    Parked entry{index, slot.generation, wait, time_.frameCount, 0.0};
    if (wait == SequenceWaitKind::NextFrame) {
        entry.notBeforeFrame = time_.frameCount + 1;
    } else if (wait == SequenceWaitKind::GameTime || wait == SequenceWaitKind::Realtime) {
        double now = wait == SequenceWaitKind::GameTime ? time_.time : time_.unscaledTime;
        // NaN compares false, so it takes the zero-wait path instead of waiting forever.
        bool positive = seconds > 0.0f;
        entry.due = now + (positive ? static_cast<double>(seconds) : 0.0);
        if (!positive) entry.notBeforeFrame = time_.frameCount + 1;
    }
    parked_[PhaseOf(wait)].push_back(entry);
}

void SequenceScheduler::ParkCondition(std::uint32_t index, std::function<bool()>* predicate,
                                      bool wanted) {
    Slot& slot = slots_[index];
    slot.wait = SequenceWaitKind::Condition;
    slot.predicate = predicate;
    slot.predicateWanted = wanted;
    parked_[PhaseOf(SequenceWaitKind::Condition)].push_back(
        {index, slot.generation, SequenceWaitKind::Condition, time_.frameCount + 1, 0.0});
}

bool SequenceScheduler::ParkUntilEnded(std::uint32_t index, SequenceHandle target) {
    if (!IsRunning(target)) return false;
    if (target.index == index) {
        Log::Error("A timed sequence waited for itself to end; it continues at once");
        return false;
    }
    Slot& slot = slots_[index];
    slot.wait = SequenceWaitKind::SequenceEnd;
    slots_[target.index].endWaiters.push_back({index, slot.generation});
    return true;
}

void SequenceScheduler::TransferTo(std::uint32_t index, Sequence::Handle frame) {
    Slot& slot = slots_[index];
    slot.leaf = frame;
    slot.next = frame;
}

std::uint32_t SequenceScheduler::AllocateSlot() {
    if (freeHead_ != kNoSlot) {
        std::uint32_t index = freeHead_;
        freeHead_ = slots_[index].nextFree;
        slots_[index].nextFree = kNoSlot;
        return index;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void SequenceScheduler::LinkOwner(std::uint32_t index) {
    auto [head, inserted] = ownerHeads_.try_emplace(slots_[index].owner, index);
    if (inserted) return;
    slots_[index].ownerNext = head->second;
    slots_[head->second].ownerPrev = index;
    head->second = index;
}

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

bool SequenceScheduler::IsParked(std::uint32_t index, std::uint32_t generation,
                                 SequenceWaitKind wait) const {
    const Slot& slot = slots_[index];
    return slot.generation == generation && slot.live && !slot.stopping && !slot.executing &&
           slot.wait == wait;
}

bool SequenceScheduler::IsDue(const Parked& entry) {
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
    std::uint32_t generation = slots_[index].generation;
    bool holds;
    {
        // Counts as executing, so a predicate that stops its own sequence does not destroy
        // the frame holding the predicate while it runs.
        ExecutingScope scope(this, {index, generation});
        slots_[index].executing = true;
        holds = (*slots_[index].predicate)() == slots_[index].predicateWanted;
    }
    Slot& slot = slots_[index];
    slot.executing = false;
    if (slot.stopping) {
        Finish(index);
        return false;
    }
    return holds;
}

void SequenceScheduler::Resume(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.wait = SequenceWaitKind::None;
    slot.predicate = nullptr;
    Run(index, slot.leaf);
}

void SequenceScheduler::Run(std::uint32_t index, Sequence::Handle first) {
    {
        ExecutingScope scope(this, {index, slots_[index].generation});
        slots_[index].executing = true;
        // Child starts and child ends hand over through `next` instead of nesting calls, so
        // the depth of nested sequences never reaches the machine stack.
        for (Sequence::Handle frame = first; frame;) {
            slots_[index].next = {};
            frame.resume();
            // Re-read: the sequence may have started others and grown slots_.
            Slot& slot = slots_[index];
            if (slot.stopping) break;
            frame = slot.next;
        }
    }
    Slot& slot = slots_[index];
    slot.executing = false;
    slot.next = {};
    if (slot.stopping || slot.root.done()) Finish(index);
}

void SequenceScheduler::ResumeEndWaiters() {
    // Indexed: resuming may end more sequences and append to the list.
    for (std::size_t i = 0; i < endedWaits_.size(); ++i) {
        SequenceHandle waiter = endedWaits_[i];
        if (IsParked(waiter.index, waiter.generation, SequenceWaitKind::SequenceEnd)) {
            Resume(waiter.index);
        }
    }
    endedWaits_.clear();
}

void SequenceScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.stopping) --running_;
    Sequence::Handle leaf = slot.leaf;
    endedWaits_.insert(endedWaits_.end(), slot.endWaiters.begin(), slot.endWaiters.end());
    UnlinkOwner(index);
    // Freed before the frames are destroyed: their destructors may start sequences, which may
    // reuse this slot under its new generation.
    std::uint32_t generation = NextGeneration(slot.generation);
    slot = Slot{};
    slot.generation = generation;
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
        if (promise.owner) *promise.owner = {};
        frame.destroy();
        frame = parent;
    }
}

}  // namespace bistro::platform
