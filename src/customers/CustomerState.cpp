/*
 * Drives a customer through its current state: entering starts the state's Run sequence, and
 * leaving stops its sequences and gives up the place in line. The walking helpers are sequences
 * that concrete states await or start beside Run. They share queue_, the line joined last:
 * WalkToQueue sets it, LeaveQueue clears it, and a walk towards a line ends once queue_ no longer
 * matches. The customer is looked up again after each frame's wait, since it can go away
 * meanwhile.
 */
#include "customers/CustomerState.h"

#include <limits>

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "customers/CustomerStateMachine.h"
#include "customers/Humanoid_Customer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Ref;
using platform::Sequence;

Humanoid_Customer* CustomerState::Customer() {
    // An empty handle starts a new search, so a lookup that found nothing is tried again on the
    // next call.
    if (!customer_)
        customer_ =
            Ref<Humanoid_Customer>(sceneObject().GetComponentInParent<Humanoid_Customer>(true));
    return customer_.Get();
}

void CustomerState::Enter() {
    // Entering a state that is still running must not leave two Run sequences moving the same
    // customer.
    StopAllSequences();
    main_ = StartSequence("Run", Run());
}

void CustomerState::Exit() {
    // Sequences stop first: a walk still running would ask the line for this customer's slot after
    // it had left.
    StopAllSequences();
    LeaveQueue();
}

// Run calls this as its last step, because the switch exits this state and Exit stops the very
// sequence that made the call.
void CustomerState::EnterNextState() {
    Humanoid_Customer* customer = Customer();
    CustomerStateMachine* machine = customer ? customer->StateMachine() : nullptr;
    if (machine) machine->SetCurrentState(nextState.Get());
}

void CustomerState::SetAnimatorBool(const std::string& name, bool value) {
    Humanoid_Customer* customer = Customer();
    characters::HumanoidGraphicManager* manager =
        customer ? customer->GetGraphicManager() : nullptr;
    characters::HumanoidGraphic* model = manager ? manager->GetHumanoidGraphic() : nullptr;
    if (platform::Animator* animator = model ? model->GetAnimator() : nullptr)
        animator->SetBool(name, value);
}

void CustomerState::LeaveQueue() {
    CustomerQueue* queue = queue_.Get();
    Humanoid_Customer* customer = Customer();
    if (queue && customer) queue->RemoveCustomer(customer);
    // With queue_ empty a second call does nothing, and a WalkToQueue in progress sees that it
    // should end.
    queue_ = Ref<CustomerQueue>();
}

Sequence CustomerState::WalkOut() {
    const Ref<Humanoid_Customer> customer(Customer());
    Humanoid_Customer* c = customer.Get();
    characters::Movement_NavMesh* movement = c ? c->Movement() : nullptr;
    if (!movement) co_return;
    const glm::vec3 door = c->Entrance();
    movement->SetDestination(door);
    float nearest = std::numeric_limits<float>::max();
    float stalled = 0.0f;
    for (;;) {
        c = customer.Get();
        movement = c ? c->Movement() : nullptr;
        if (!movement || !movement->IsMoving()) co_return;
        glm::vec3 to = door - c->transform().position();
        // Only the distance along the ground counts, so a height difference to the entrance cannot
        // keep the customer out of reach.
        to.y = 0.0f;
        const float d = glm::length(to);
        // Held at 1.2 m, the customer no longer beats nearest by 0.01 m, so stalled grows and the
        // walk ends after 0.5 s. Held at 3 m it goes on trying, however long the stall. The first
        // frame counts as progress because nearest starts at the largest float.
        if (d < nearest - kDoorProgress) {
            nearest = d;
            stalled = 0.0f;
        } else {
            stalled += app().time().deltaTime;
        }
        if (d <= kDoorReach && stalled >= kDoorStall) co_return;
        co_await platform::NextFrame();
    }
}

Sequence CustomerState::WalkToQueue(Ref<CustomerQueue> queue) {
    Humanoid_Customer* customer = Customer();
    if (!queue.Get() || !customer) co_return;
    // The old line is left before queue_ is overwritten; afterwards no handle would remain to
    // leave it by.
    LeaveQueue();
    queue_ = queue;
    // The line moves up while the customer walks to it. Heading for the slot it had on
    // joining would take it to a spot that the one behind it, nearer and already standing,
    // has taken by then, and each would hold the other there for good. So the walk follows
    // the customer's slot as it changes and ends on the slot it holds now.
    glm::vec3 target(0.0f);
    bool sent = false;
    for (;;) {
        CustomerQueue* line = queue.Get();
        customer = Customer();
        characters::Movement_NavMesh* movement = customer ? customer->Movement() : nullptr;
        // Gone, or out of the line already (it paid, or its state moved on).
        if (!line || !movement || queue_.Get() != line) co_return;
        const glm::vec3 slot = line->GetCustomerPosition(customer);
        // target changes only when a destination is sent, so small shifts add up: at 0.004 m a
        // frame, the third frame is 0.012 m off and redirects the walk. Arrival is tested only in
        // a frame that sends nothing new.
        if (!sent || glm::distance(slot, target) > kSlotMoved) {
            target = slot;
            sent = true;
            movement->SetDestination(slot);
        } else if (!movement->IsMoving()) {
            co_return;
        }
        co_await platform::NextFrame();
    }
}

Sequence CustomerState::KeepQueue(Ref<CustomerQueue> queue) {
    constexpr float kRefreshInterval = 1.0f;
    // Starting with a full interval makes the first pass send the customer to its slot without
    // delay.
    float timer = kRefreshInterval;
    for (;;) {
        CustomerQueue* line = queue.Get();
        Humanoid_Customer* customer = Customer();
        characters::Movement_NavMesh* movement = customer ? customer->Movement() : nullptr;
        if (!line || !movement) co_return;
        if (timer >= kRefreshInterval) {
            timer = 0.0f;
            movement->SetDestination(line->GetCustomerPosition(customer));
        }
        if (!movement->IsMoving()) {
            movement->GradualLookAt(customer->transform().position() + line->GetCustomerForward());
        }
        co_await platform::NextFrame();
        timer += app().time().deltaTime;
    }
}

std::string CustomerState::CountText(int taken, int count) {
    return std::to_string(taken) + "/" + std::to_string(count);
}

}  // namespace bistro::customers
