#pragma once
// An ordered list of designer-wired calls, each after its own delay from the previous one.
#include <vector>

#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"

namespace bistro::frame {

class DelayedActionSequence : public platform::Component {
public:
    static constexpr const char* kClassName = "DelayedActionSequence";

    struct DelayedAction {
        platform::CallList<> action;
        // seconds [Limit: none]
        float delay = 0.0f;  // seconds of game time after the previous entry; 0 or less: at once

        template <class B>
        static void Describe(B& b) {
            b.Field("action", &DelayedAction::action);
            b.Field("delay", &DelayedAction::delay);
        }
    };

    std::vector<DelayedAction> actions;

    // Restarts from the first entry when a run is in progress.
    void Run();
    bool IsRunning() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("actions", &DelayedActionSequence::actions);
        b.Method("Run", &DelayedActionSequence::Run);
    }

private:
    platform::Sequence RunAll();
    platform::SequenceHandle running_;
};

}  // namespace bistro::frame
