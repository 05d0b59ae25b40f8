#pragma once
// The state machine of one customer. It does not enter its first state when created: a pooled
// customer starts its life in Humanoid_Customer::Create, which calls Init.
#include "customers/CustomerState.h"
#include "frame/scheduling/StateMachine.h"
#include "platform/core/Describe.h"

namespace bistro::customers {

class CustomerStateMachine : public VelmoAssets::FSM::StateMachine<CustomerState> {
public:
    static constexpr const char* kClassName = "CustomerStateMachine";

    void OnCreated() override {}
    // Enters initialState (exiting whatever state was current).
    void Init() { SetCurrentState(initialState.Get()); }

    template <class B>
    static void Describe(B& b) {
        VelmoAssets::FSM::StateMachine<CustomerState>::Describe(b);
        b.Rule("initialState", "must name the customer's first state",
               [](const CustomerStateMachine& m) { return static_cast<bool>(m.initialState); });
    }
};

}  // namespace bistro::customers
