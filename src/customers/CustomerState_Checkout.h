#pragma once
// A regular customer lines up at the register, waits there until the register has it pay,
// and walks out.
#include "customers/CustomerState.h"
#include "economy/ResourceInfo.h"

namespace bistro::customers {

class CustomerState_Checkout : public CustomerState {
public:
    static constexpr const char* kClassName = "CustomerState_Checkout";
    static constexpr float kRefreshInterval = 0.2f;

    economy::ResourceInfo* cash = nullptr;
    std::string checkoutIcon;
    int extraPaymentPerDish = 0;  // coins per dish served [Limit: >= 0]
    bool hasPaid = false;

    // The order's price plus extraPaymentPerDish per serving.
    int Amount();
    // Called by the register: pays into its cash, leaves the line, raises CheckedOut.
    void Pay();

    template <class B>
    static void Describe(B& b) {
        CustomerState::Describe(b);
        b.Field("cash", &CustomerState_Checkout::cash);
        b.Field("checkoutIcon", &CustomerState_Checkout::checkoutIcon);
        b.Field("extraPaymentPerDish", &CustomerState_Checkout::extraPaymentPerDish);
        b.Rule("cash", "must name the cash kind paid at the register",
               [](const CustomerState_Checkout& s) { return s.cash != nullptr; });
    }

protected:
    platform::Sequence Run() override;
};

}  // namespace bistro::customers
