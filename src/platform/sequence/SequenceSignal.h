#pragma once
// A thing sequences can wait for without being looked at until it happens:
//
//     SequenceSignal served;                 // a member of whoever serves
//     co_await served.Wait();                // in a sequence: sleeps
//     served.Fire();                         // anywhere: wakes every sequence waiting now
//
// A woken sequence resumes in the first after-update tick that begins after Fire, among
// the others in the order they began waiting. Fire wakes only those already waiting; one
// that starts waiting afterwards waits for the next Fire. Destroying a signal wakes its
// waiters as Fire does. Stopping a waiting sequence takes it off the signal.
// Single-threaded, like the scheduler.
#include <cstddef>
#include <vector>

#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace bistro::platform {

class SequenceSignal;

// The awaiter of SequenceSignal::Wait: it lives in the waiting frame while it sleeps.
class SignalWait {
public:
    explicit SignalWait(SequenceSignal& signal) : signal_(&signal) {}
    SignalWait(const SignalWait&) = delete;
    SignalWait& operator=(const SignalWait&) = delete;
    ~SignalWait();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle self) noexcept;
    void await_resume() noexcept { Unlink(); }

private:
    friend class SequenceSignal;
    void Unlink();

    SequenceSignal* signal_;
    SequenceScheduler* scheduler_ = nullptr;
    SequenceHandle sequence_;
    bool linked_ = false;
};

class SequenceSignal {
public:
    SequenceSignal() = default;
    SequenceSignal(const SequenceSignal&) = delete;
    SequenceSignal& operator=(const SequenceSignal&) = delete;
    ~SequenceSignal();

    [[nodiscard]] SignalWait Wait() { return SignalWait(*this); }
    void Fire();
    std::size_t WaiterCount() const { return waiters_.size(); }

private:
    friend class SignalWait;
    std::vector<SignalWait*> waiters_;
};

}  // namespace bistro::platform
