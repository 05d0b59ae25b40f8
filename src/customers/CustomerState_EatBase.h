#pragma once
// What every eating customer does: it reserves a free seat, walks there and sits, puts its
// dishes on the plate area, eats, pays what its kind pays at the seat, and stands up. The
// kinds differ only in how they eat and in what they pay.
#include <string>

#include "customers/CustomerState.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"

namespace bistro::customers {

class DiningSeat;
class DiningSeatItemHolder;

class CustomerState_EatBase : public CustomerState {
public:
    static constexpr float kSitDuration = 0.25f;  // seconds to sit down, and to stand up

    std::string seatIcon;
    std::string hungryIcon;

    template <class B>
    static void Describe(B& b) {
        CustomerState::Describe(b);
        b.Field("seatIcon", &CustomerState_EatBase::seatIcon);
        b.Field("hungryIcon", &CustomerState_EatBase::hungryIcon);
    }

protected:
    platform::Sequence Run() final;
    void Exit() override;

    // Eats what the customer put on `plates` (the seat's plate area, which outlives the
    // state), turning the "Eat" animation on; ends when the meal is over.
    virtual platform::Sequence EatDishes(platform::Ref<DiningSeatItemHolder> plates) = 0;
    // Pays at `seat` once the meal is over; `price` is what the dishes put on the plate cost.
    virtual void Pay(Humanoid_Customer& customer, DiningSeat& seat, int price) = 0;

private:
    platform::Ref<DiningSeat> seat_;  // freed if the state is cut short
};

}  // namespace bistro::customers
