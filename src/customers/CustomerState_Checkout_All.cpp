/*
 * Ends an all-customer's visit: it hides the popup, reports the checkout without using a register
 * or a line, walks out and finishes the customer.
 */
#include "customers/CustomerState_Checkout_All.h"

#include "customers/CustomerPopup.h"
#include "customers/Humanoid_Customer.h"

namespace bistro::customers {

platform::Sequence CustomerState_Checkout_All::Run() {
    const platform::Ref<Humanoid_Customer> customer(Customer());
    if (!customer) co_return;
    if (CustomerPopup* popup = customer->Popup()) popup->SetIsActive(false);
    customer->InvokeCheckedOut();
    co_await WalkOut();
    customer->Finish();
}

}  // namespace bistro::customers
