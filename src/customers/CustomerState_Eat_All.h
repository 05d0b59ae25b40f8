#pragma once
// The all-customer eats everything it took and pays double its price at the seat.
#include "customers/CustomerState.h"
#include "economy/ResourceInfo.h"

namespace bistro::customers {

class DiningSeat;

class CustomerState_Eat_All : public CustomerState {
public:
    static constexpr const char* kClassName = "CustomerState_Eat_All";
    static constexpr float kEatDuration = 1.0f;  // seconds per dish
    static constexpr float kSitDuration = 0.25f;
    static constexpr int kPriceFactor = 2;

    std::string seatIcon;
    std::string hungryIcon;
    economy::ResourceInfo* cash = nullptr;

    template <class B>
    static void Describe(B& b) {
        CustomerState::Describe(b);
        b.Field("seatIcon", &CustomerState_Eat_All::seatIcon);
        b.Field("hungryIcon", &CustomerState_Eat_All::hungryIcon);
        b.Field("cash", &CustomerState_Eat_All::cash);
        b.Rule("cash", "must name the cash kind paid at the seat",
               [](const CustomerState_Eat_All& s) { return s.cash != nullptr; });
    }

protected:
    platform::Sequence Run() override;
    void Exit() override;

private:
    platform::Ref<DiningSeat> seat_;
};

}  // namespace bistro::customers
