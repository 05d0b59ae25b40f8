#pragma once
// The all-customer eats everything it took and pays double its price at the seat.
#include "customers/CustomerState_EatBase.h"
#include "economy/ResourceInfo.h"

namespace bistro::customers {

class CustomerState_Eat_All : public CustomerState_EatBase {
public:
    static constexpr const char* kClassName = "CustomerState_Eat_All";
    static constexpr float kEatDuration = 1.0f;  // seconds per dish
    static constexpr int kPriceFactor = 2;

    economy::ResourceInfo* cash = nullptr;

    template <class B>
    static void Describe(B& b) {
        CustomerState_EatBase::Describe(b);
        b.Field("cash", &CustomerState_Eat_All::cash);
        b.Rule("cash", "must name the cash kind paid at the seat",
               [](const CustomerState_Eat_All& s) { return s.cash != nullptr; });
    }

protected:
    platform::Sequence EatDishes(platform::Ref<DiningSeatItemHolder> plates) override;
    void Pay(Humanoid_Customer& customer, DiningSeat& seat, int price) override;
};

}  // namespace bistro::customers
