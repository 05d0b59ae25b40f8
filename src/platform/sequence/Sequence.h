#pragma once
// Timed sequences: behaviour that spans frames, written as C++20 coroutines.
//
//     Sequence Blink(Lamp* lamp, float period) {
//         for (;;) {
//             lamp->Toggle();
//             co_await WaitSeconds(period);
//         }
//     }
//     handle = scheduler.Start(this, Blink(lamp, 0.5f));
//
// Calling a sequence function only builds it, suspended. SequenceScheduler::Start runs it at
// once up to its first wait and then resumes it in the frame phase its wait belongs to.
//
// Rules for writing sequences. g++ 12 still miscompiles some coroutine code; each rule below
// guards against a fault reproduced here under AddressSanitizer.
//  - A sequence is a free or member function taking its parameters BY VALUE. A reference
//    parameter (const& included) dangles once the caller's statement has ended, which is long
//    before the sequence resumes (C++ Core Guidelines CP.53). Only handles (Ref<T>) to scene
//    objects and components cross a co_await, as parameters or locals: anything else may be
//    destroyed while the sequence waits. Assets, which outlive every scene, may stay pointers.
//  - Never make a capturing lambda a coroutine: the captures live in the lambda object, which
//    is usually gone by the first resume (CP.51).
//  - Never write a lambda whose captures have destructors inside a co_await expression.
//    g++ 12.2 frees the captured std::string of `co_await Until([this, s = name] {...})` twice.
//    Bind the lambda to a local first:
//        auto ready = [this, s = name] { return IsReady(s); };
//        co_await Until(ready);
//    Lambdas that capture only pointers or references, a sequence call (`co_await Walk(spot)`)
//    and the waits declared here are safe inside co_await.
//  - A member sequence uses `this` after suspending, so its owner must stop it before dying;
//    the engine calls StopAll(owner) when a component is disabled or destroyed.
//  - An exception escaping a sequence terminates the program.
//
// Handing control to a nested sequence and back goes through the scheduler's run loop rather
// than through the compiler's symmetric transfer: g++ 12 turns that transfer into a real call
// (not a tail call) at -O0 and under AddressSanitizer, so a long chain of nested sequences
// would otherwise grow the stack by one frame per level.
#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/sequence/SequenceHandle.h"

namespace bistro::platform {

class SequenceScheduler;

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Returns control to the parent sequence, or to the scheduler at the root.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        [[noreturn]] void unhandled_exception() const noexcept;

        // Set by the scheduler for the root and copied into each nested sequence it awaits.
        SequenceScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        Handle parent;
        // The handle that owns this frame, cleared when the scheduler destroys the frame
        // itself so the owner does not destroy it a second time.
        Handle* owner = nullptr;
    };

    // Awaiting a sequence runs it as a child at once; the awaiting sequence resumes when the
    // child finishes. Stopping the parent destroys the child.
    class ChildAwaiter;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // False once moved from or handed to a scheduler.
    bool IsValid() const { return static_cast<bool>(handle_); }
    // True once it has run to its end, as a sequence awaited by name is afterwards.
    bool IsDone() const { return handle_ && handle_.done(); }

    ChildAwaiter operator co_await() && noexcept;
    ChildAwaiter operator co_await() & noexcept;

private:
    friend class SequenceScheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle Release();

    Handle handle_;
};

class Sequence::ChildAwaiter {
public:
    explicit ChildAwaiter(Sequence&& child) noexcept;
    explicit ChildAwaiter(Sequence& child) noexcept;
    // Never moved: a running child points back at the handle held here.
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;

    bool await_ready() const noexcept { return !*child_ || child_->done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Sequence owned_;
    Handle* child_;
};

// Internal: which wait a sequence is suspended on.
enum class SequenceWaitKind : std::uint8_t {
    None,
    GameTime,
    Realtime,
    NextFrame,
    EndOfFrame,
    PhysicsStep,
    Condition,
    SequenceEnd,
    Signal,
};

// The clock and frame waits. Trivially destructible, so they are safe in any co_await.
class FrameWait {
public:
    constexpr FrameWait(SequenceWaitKind kind, float seconds) : kind_(kind), seconds_(seconds) {}
    // The same wait, also ended by a stop request: `co_await WaitSeconds(d).OrStopRequest();`
    // then resumes in the first tick of its phase after SequenceScheduler::RequestStop.
    [[nodiscard]] constexpr FrameWait OrStopRequest() const {
        FrameWait w = *this;
        w.endsOnStopRequest_ = true;
        return w;
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle self) const noexcept;
    void await_resume() const noexcept {}

private:
    SequenceWaitKind kind_;
    float seconds_;
    bool endsOnStopRequest_ = false;
};

class ConditionWait {
public:
    ConditionWait(std::function<bool()> predicate, bool wanted)
        : predicate_(std::move(predicate)), wanted_(wanted) {}
    // Also ended by a stop request, as FrameWait::OrStopRequest.
    [[nodiscard]] ConditionWait OrStopRequest() && {
        ConditionWait w(std::move(predicate_), wanted_);
        w.endsOnStopRequest_ = true;
        return w;
    }
    bool await_ready() const noexcept { return false; }
    // Returns false (no suspension) when the condition already holds.
    bool await_suspend(Sequence::Handle self) noexcept;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
    bool wanted_;
    bool endsOnStopRequest_ = false;
};

class SequenceEndWait {
public:
    explicit SequenceEndWait(SequenceHandle target) : target_(target) {}
    bool await_ready() const noexcept { return false; }
    // Returns false (no suspension) when the target is not running.
    bool await_suspend(Sequence::Handle self) noexcept;
    void await_resume() const noexcept {}

private:
    SequenceHandle target_;
};

// Seconds of game time (scaled). Resumes in the first after-update tick where the game time
// has reached the time at the co_await plus `seconds`. Zero, negative or NaN seconds still wait
// for the next frame.
[[nodiscard]] inline FrameWait WaitSeconds(float seconds) {
    return {SequenceWaitKind::GameTime, seconds};
}
// Seconds of unscaled time: menus and pauses keep counting while the time scale is 0.
[[nodiscard]] inline FrameWait WaitRealtime(float seconds) {
    return {SequenceWaitKind::Realtime, seconds};
}
// Resumes in the after-update tick of a later frame than the one it suspended in.
[[nodiscard]] inline FrameWait NextFrame() {
    return {SequenceWaitKind::NextFrame, 0.0f};
}
// Resumes in this frame's end-of-frame tick (the next frame's if suspended during that tick).
[[nodiscard]] inline FrameWait EndOfFrame() {
    return {SequenceWaitKind::EndOfFrame, 0.0f};
}
// Resumes right after the next physics step (not the one being ticked, if any).
[[nodiscard]] inline FrameWait NextPhysicsStep() {
    return {SequenceWaitKind::PhysicsStep, 0.0f};
}

// Continues at once if `predicate` already holds; otherwise tests it in the after-update tick of
// every later frame and resumes in the first one where it holds. See the lambda rule above.
[[nodiscard]] inline ConditionWait Until(std::function<bool()> predicate) {
    return {std::move(predicate), true};
}
// Waits while `predicate` holds; the mirror of Until.
[[nodiscard]] inline ConditionWait While(std::function<bool()> predicate) {
    return {std::move(predicate), false};
}
// Waits until another started sequence is no longer running (finished or stopped). Continues at
// once if it is not running. Resumes right after the target finishes inside a tick, or in the
// next tick of any phase if it was stopped from outside the scheduler's ticks.
[[nodiscard]] inline SequenceEndWait WaitFor(SequenceHandle target) {
    return SequenceEndWait(target);
}

// True inside a sequence (or its nested children, or its wait predicate) once a stop has been
// requested for it; false anywhere else.
bool StopRequested();

}  // namespace bistro::platform
