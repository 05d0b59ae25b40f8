/*
 * Keeps a signal's waiter list in step with the frames that hold the awaiters: suspending parks
 * the sequence and adds the awaiter, and Fire or the awaiter's own end takes it off.
 */
#include "platform/sequence/SequenceSignal.h"

#include <algorithm>
#include <utility>

#include "platform/sequence/SequenceScheduler.h"

namespace bistro::platform {

SignalWait::~SignalWait() {
    Unlink();
}

void SignalWait::await_suspend(Sequence::Handle self) noexcept {
    Sequence::promise_type& promise = self.promise();
    scheduler_ = promise.scheduler;
    sequence_ = scheduler_->CurrentSequence();
    scheduler_->ParkSignal(promise.slot);
    signal_->waiters_.push_back(this);
    linked_ = true;
}

void SignalWait::Unlink() {
    if (!linked_) return;
    linked_ = false;
    std::erase(signal_->waiters_, this);
}

SequenceSignal::~SequenceSignal() {
    Fire();
}

void SequenceSignal::Fire() {
    // Waking only queues the sequences for the next tick: nothing runs here.
    std::vector<SignalWait*> woken = std::move(waiters_);
    waiters_.clear();
    for (SignalWait* w : woken) {
        // Cleared so that the awaiter's later Unlink returns early and doesn't touch a signal that
        // may be gone.
        w->linked_ = false;
        w->scheduler_->Wake(w->sequence_);
    }
}

}  // namespace bistro::platform
