/*
 * Connects the coroutine machinery to the scheduler. A wait finds the scheduler and slot in the
 * suspending frame's promise and parks that slot; awaiting a child, or reaching a child's end,
 * transfers the slot to another frame instead. A nested chain therefore shares one slot.
 */
#include "platform/sequence/Sequence.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sequence/SequenceScheduler.h"

namespace bistro::platform {

void Sequence::promise_type::unhandled_exception() const noexcept {
    Log::Error("An exception escaped a timed sequence");
    std::terminate();
}

// Emptying the source leaves a single owner, so the frame is destroyed only once.
Sequence::Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

Sequence::Handle Sequence::Release() {
    return std::exchange(handle_, {});
}

Sequence::ChildAwaiter Sequence::operator co_await() && noexcept {
    return ChildAwaiter(std::move(*this));
}

Sequence::ChildAwaiter Sequence::operator co_await() & noexcept {
    return ChildAwaiter(*this);
}

Sequence::ChildAwaiter::ChildAwaiter(Sequence&& child) noexcept
    : owned_(std::move(child)), child_(&owned_.handle_) {}

Sequence::ChildAwaiter::ChildAwaiter(Sequence& child) noexcept : child_(&child.handle_) {}

// Runs only when await_ready found an unfinished child. If the parent sits in slot 3, the child
// gets slot 3 too, so its waits park the same slot. The links are set before the transfer because
// the child relies on them once it runs.
void Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& from = parent.promise();
    promise_type& child = child_->promise();
    child.scheduler = from.scheduler;
    child.slot = from.slot;
    child.parent = parent;
    child.owner = child_;
    from.scheduler->TransferTo(from.slot, *child_);
}

void Sequence::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    // A root has no parent and simply stays suspended at its end.
    if (promise.parent) promise.scheduler->TransferTo(promise.slot, promise.parent);
}

void FrameWait::await_suspend(Sequence::Handle self) const noexcept {
    Sequence::promise_type& promise = self.promise();
    promise.scheduler->ParkFrameWait(promise.slot, kind_, seconds_, endsOnStopRequest_);
}

bool ConditionWait::await_suspend(Sequence::Handle self) noexcept {
    // Calling an empty std::function throws, which in this noexcept function would end the
    // program.
    if (!predicate_) {
        Log::Error("A timed sequence waited on an empty condition; it continues at once");
        return false;
    }
    if (predicate_() == wanted_) return false;
    Sequence::promise_type& promise = self.promise();
    // The scheduler gets a pointer, not a copy; it stays valid because this awaiter lives in the
    // suspended frame until the wait ends.
    promise.scheduler->ParkCondition(promise.slot, &predicate_, wanted_, endsOnStopRequest_);
    return true;
}

bool StopRequested() {
    SequenceScheduler* scheduler = SequenceScheduler::Current();
    return scheduler && scheduler->IsStopRequested(scheduler->CurrentSequence());
}

bool SequenceEndWait::await_suspend(Sequence::Handle self) noexcept {
    Sequence::promise_type& promise = self.promise();
    return promise.scheduler->ParkUntilEnded(promise.slot, target_);
}

}  // namespace bistro::platform
