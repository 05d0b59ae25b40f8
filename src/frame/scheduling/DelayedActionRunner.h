#pragma once
// A designer-wired call run `delay` seconds of game time after each Run().
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"

namespace bistro::frame {

class DelayedActionRunner : public platform::Component {
public:
    static constexpr const char* kClassName = "DelayedActionRunner";

    platform::CallList<> action;
    float delay = 0.0f;  // seconds; 0 or less still waits for the next frame [Limit: none]

    // Each call starts its own wait, so two calls 0.5 s apart run the action twice.
    void Run();

    template <class B>
    static void Describe(B& b) {
        b.Field("action", &DelayedActionRunner::action);
        b.Field("delay", &DelayedActionRunner::delay);
        b.Method("Run", &DelayedActionRunner::Run);
    }

private:
    platform::Sequence RunAfterDelay(float seconds);
};

}  // namespace bistro::frame
