#pragma once
// The all-customer has paid at its seat: it walks straight out.
#include "customers/CustomerState.h"

namespace bistro::customers {

class CustomerState_Checkout_All : public CustomerState {
public:
    static constexpr const char* kClassName = "CustomerState_Checkout_All";

    template <class B>
    static void Describe(B& b) {
        CustomerState::Describe(b);
    }

protected:
    platform::Sequence Run() override;
};

}  // namespace bistro::customers
