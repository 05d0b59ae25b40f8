#pragma once
// A regular customer eats: it reserves a free seat, sits, puts its dishes on the plate area,
// eats them one by one (each leaves a dirty plate), may tip, and stands up.
#include "customers/CustomerState_EatBase.h"
#include "economy/ResourceInfo.h"
#include "items/ItemInfo.h"

namespace bistro::customers {

class CustomerState_Eat : public CustomerState_EatBase {
public:
    static constexpr const char* kClassName = "CustomerState_Eat";
    static constexpr float kEatDuration = 2.5f;  // seconds per dish

    items::ItemInfo* dirtyDishInfo = nullptr;
    economy::ResourceInfo* cash = nullptr;
    int tipAmount = 0;            // coins [Limit: >= 0]
    float tipProbability = 0.0f;  // chance per eaten order, fraction [Limit: 0..1]

    template <class B>
    static void Describe(B& b) {
        CustomerState_EatBase::Describe(b);
        b.Field("dirtyDishInfo", &CustomerState_Eat::dirtyDishInfo);
        b.Field("cash", &CustomerState_Eat::cash);
        b.Field("tipAmount", &CustomerState_Eat::tipAmount);
        b.Field("tipProbability", &CustomerState_Eat::tipProbability);
        b.Rule("dirtyDishInfo", "must name what an eaten dish becomes",
               [](const CustomerState_Eat& s) { return s.dirtyDishInfo != nullptr; });
        b.Rule("cash", "a tip needs the cash kind",
               [](const CustomerState_Eat& s) { return s.tipAmount <= 0 || s.cash != nullptr; });
        b.Rule("tipProbability", "must be between 0 and 1", [](const CustomerState_Eat& s) {
            return s.tipProbability >= 0.0f && s.tipProbability <= 1.0f;
        });
    }

protected:
    platform::Sequence EatDishes(platform::Ref<DiningSeatItemHolder> plates) override;
    void Pay(Humanoid_Customer& customer, DiningSeat& seat, int price) override;
};

}  // namespace bistro::customers
