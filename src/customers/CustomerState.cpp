#include "customers/CustomerState.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement_NavMeshExtensions.h"
#include "customers/CustomerStateMachine.h"
#include "customers/Humanoid_Customer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Ref;
using platform::Sequence;

Humanoid_Customer* CustomerState::Customer() {
    if (!customer_)
        customer_ = Ref<Humanoid_Customer>(sceneObject().GetComponentInParent<Humanoid_Customer>(true));
    return customer_.Get();
}

void CustomerState::Enter() {
    StopAllSequences();
    main_ = StartSequence(Run());
}

void CustomerState::Exit() {
    StopAllSequences();
    LeaveQueue();
}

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
    queue_ = Ref<CustomerQueue>();
}

Sequence CustomerState::WalkToQueue(Ref<CustomerQueue> queue) {
    CustomerQueue* line = queue.Get();
    Humanoid_Customer* customer = Customer();
    if (!line || !customer) co_return;
    LeaveQueue();
    queue_ = queue;
    co_await characters::Movement_NavMeshExtensions::MoveToPosition(
        customer->Movement(), line->GetCustomerPosition(customer));
}

Sequence CustomerState::KeepQueue(Ref<CustomerQueue> queue) {
    constexpr float kRefreshInterval = 1.0f;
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
