#pragma once
// A machine with exactly one current state of TState (or none before its first write).
// Writing the current state exits the old one, enters the new one and raises StateChanged,
// also when the same state is written again (it is exited and re-entered).
#include "frame/scheduling/State.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::VelmoAssets::FSM {

template <class TState>
class StateMachine : public platform::Component {
public:
    platform::Event<> StateChanged;
    platform::Ref<TState> initialState;

    virtual TState* CurrentState() const { return currentState_.Get(); }
    virtual void SetCurrentState(TState* state) {
        if (TState* old = currentState_.Get()) old->Exit();
        currentState_ = platform::Ref<TState>(state);
        if (state) state->Enter();
        StateChanged.Raise();
    }

    // Enters initialState. A machine that enters its first state later replaces this.
    void OnCreated() override { SetCurrentState(initialState.Get()); }

    void Update() override {
        if (TState* s = CurrentState()) {
            s->Execute();
            return;
        }
        // Having no state while ticking is a wiring mistake; say it once, not every frame.
        if (!reportedNoState_) {
            reportedNoState_ = true;
            platform::Log::Error("state machine on '{}' has no current state",
                                 sceneObject().name());
        }
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("initialState", &StateMachine::initialState);
    }

protected:
    StateMachine() = default;

private:
    platform::Ref<TState> currentState_;
    bool reportedNoState_ = false;
};

}  // namespace bistro::VelmoAssets::FSM
