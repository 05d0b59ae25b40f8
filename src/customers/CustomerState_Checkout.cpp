/*
 * Takes a regular customer from the register line to the door. Run and Pay meet through hasPaid:
 * Run keeps the customer on its slot until Pay, called from outside the sequence, sets the flag.
 * Run then hides the popup, walks the customer out and finishes it.
 */
#include "customers/CustomerState_Checkout.h"

#include "customers/CustomerPopup.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Sequence;

int CustomerState_Checkout::Amount() {
    Humanoid_Customer* customer = Customer();
    if (!customer) return 0;
    const CustomerOrder& order = customer->Order();
    // A price of 30 with 4 servings and 2 extra per dish gives 30 + 4 * 2 = 38.
    return order.GetPrice() + order.GetTotalDishCount() * extraPaymentPerDish;
}

void CustomerState_Checkout::Pay() {
    Humanoid_Customer* customer = Customer();
    if (!customer || hasPaid) return;
    Register* reg = customer->CustomerRegister();
    if (reg && reg->resourceManager && cash) {
        reg->resourceManager->AddResource(cash, Amount(), customer->transform().position(), false);
    }
    LeaveQueue();
    // Set before the event is raised, so a listener that calls Pay again adds no second payment.
    hasPaid = true;
    customer->InvokeCheckedOut();
}

Sequence CustomerState_Checkout::Run() {
    // A pooled customer enters this state again in its next life, where the previous payment must
    // not count.
    hasPaid = false;
    const platform::Ref<Humanoid_Customer> customer(Customer());
    if (!customer) co_return;
    if (CustomerPopup* popup = customer->Popup()) popup->Show(checkoutIcon, "");

    Register* reg = customer->CustomerRegister();
    // Without a register the customer waits where it is: it never leaves unpaid.
    const platform::Ref<CustomerQueue> line = reg ? reg->queue : platform::Ref<CustomerQueue>();
    // Returns at once when there is no line. A payment during the walk ends it too, since Pay
    // leaves the queue, and the loop below then breaks on its first check.
    co_await WalkToQueue(line);

    float timer = kRefreshInterval;
    for (;;) {
        // Paid since the last frame: the register has taken it out of the line already, and
        // asking for the slot again would put it back.
        if (hasPaid) break;
        timer += app().time().deltaTime;
        characters::Movement_NavMesh* movement = customer->Movement();
        CustomerQueue* queue = line.Get();
        if (movement && queue) {
            if (!movement->IsMoving()) {
                movement->GradualLookAt(customer->transform().position() +
                                        queue->GetCustomerForward());
            }
            if (timer >= kRefreshInterval) {
                timer = 0.0f;
                movement->SetDestination(queue->GetCustomerPosition(customer.Get()));
            }
        }
        co_await platform::NextFrame();
    }

    if (CustomerPopup* popup = customer->Popup()) popup->SetIsActive(false);
    co_await WalkOut();
    customer->Finish();
}

}  // namespace bistro::customers
