#pragma once
// One state of a component state machine; states are components on the machine's object.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::VelmoAssets::FSM {

class State : public platform::Component {
public:
    static constexpr const char* kClassName = "State";

    virtual void Enter() {}
    virtual void Execute() {}  // once per frame while current
    virtual void Exit() {}

    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::VelmoAssets::FSM
