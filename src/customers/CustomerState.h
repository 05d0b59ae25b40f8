#pragma once
// Base of a customer's states. Each state runs one timed sequence from Enter and stops its
// sequences on Exit; it ends by entering nextState (the checkout states end the customer).
#include <string>

#include "customers/CustomerQueue.h"
#include "frame/scheduling/State.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"

namespace bistro::customers {

class Humanoid_Customer;

class CustomerState : public VelmoAssets::FSM::State {
public:
    static constexpr const char* kClassName = "CustomerState";

    platform::Ref<CustomerState> nextState;

    // The customer on this object or a parent, looked up once. States of one class may sit on
    // child objects, so that data can tell two of them apart when wiring nextState.
    Humanoid_Customer* Customer();

    void Enter() override;
    void Exit() override;

    template <class B>
    static void Describe(B& b) {
        VelmoAssets::FSM::State::Describe(b);
        b.Field("nextState", &CustomerState::nextState);
    }

protected:
    // The sequence this state runs while current.
    virtual platform::Sequence Run() = 0;
    // Makes nextState current on the customer's machine (none when unset).
    void EnterNextState();
    // Sets the animator bool of the customer's model; nothing without a model or animator.
    void SetAnimatorBool(const std::string& name, bool value);

    // Joins `queue` and walks to the customer's slot in it, following the slot as the line
    // moves up on the way; ends standing on it (or at once when the customer may not move).
    platform::Sequence WalkToQueue(platform::Ref<CustomerQueue> queue);
    // Keeps the customer on its slot as the line moves up and turns it to face the line's
    // way while it stands; runs until stopped.
    platform::Sequence KeepQueue(platform::Ref<CustomerQueue> queue);
    // Walks the customer to its entrance; ends on arriving there, or once it is within
    // kDoorReach of it and has stopped getting nearer for kDoorStall seconds.
    platform::Sequence WalkOut();
    // Leaves the line joined last, if any.
    void LeaveQueue();
    // "{0}/{1}".
    static std::string CountText(int taken, int count);

    platform::SequenceHandle main_;

private:
    // A slot that moved less than this is the one the customer walks to already.
    static constexpr float kSlotMoved = 0.01f;
    // Leavers all head for the one entrance point and shove each other off it, so a bunch
    // of them can hold one another short of it for good: one held this near the door and
    // no longer getting nearer has reached it.
    static constexpr float kDoorReach = 1.5f;      // m
    static constexpr float kDoorStall = 0.5f;      // seconds
    static constexpr float kDoorProgress = 0.01f;  // m nearer that counts as getting nearer

    platform::Ref<Humanoid_Customer> customer_;
    // The line the customer stands in, left on exit when the state is cut short.
    platform::Ref<CustomerQueue> queue_;
};

}  // namespace bistro::customers
