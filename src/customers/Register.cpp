/*
 * Serves the head of the checkout line on a timer while someone is at the register. A full
 * interval yields one payment at most, and only if the head customer stands in line and is in its
 * checkout state. Pay runs before the events, so listeners hear of a checkout already made.
 */
#include "customers/Register.h"

#include "customers/CustomerStateMachine.h"
#include "customers/CustomerState_Checkout.h"
#include "customers/Humanoid_Customer.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

platform::Transform* Register::CashierPosition() const {
    platform::SceneObject* o = cashierPosition.Get();
    return o ? &o->transform() : nullptr;
}

void Register::PlayerEntered(characters::Humanoid_Player* /*player*/) {
    SetIsPlayerPresent(true);
}

void Register::PlayerLeft(characters::Humanoid_Player* /*player*/) {
    SetIsPlayerPresent(false);
}

void Register::Update() {
    if (!IsRunning()) return;
    processTimer += app().time().deltaTime;
    if (processTimer < processInterval) return;
    // Set to zero, not reduced by the interval: with an interval of 1 and a timer at 1.25, the
    // extra 0.25 is dropped and a slow frame does not serve two customers.
    processTimer = 0.0f;
    CustomerQueue* line = queue.Get();
    if (!line || line->PendingCustomers.empty()) return;
    // A head customer still on its way is not served, and the interval is spent anyway.
    auto* head = dynamic_cast<Humanoid_Customer*>(line->PendingCustomers.front().Get());
    if (!head || !line->IsCustomerStandingInQueue(head)) return;
    CustomerStateMachine* machine = head->StateMachine();
    auto* checkout =
        machine ? dynamic_cast<CustomerState_Checkout*>(machine->CurrentState()) : nullptr;
    if (!checkout) return;
    checkout->Pay();
    CustomerCheckedOut.Raise();
    if (playerPresent_ && onCheckedOutWithPlayer) onCheckedOutWithPlayer->Raise();
}

}  // namespace bistro::customers
