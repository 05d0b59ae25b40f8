/*
 * Runs a meal from finding a seat to standing up, leaving the eating and the payment to derived
 * states. Run reserves a seat in seat_, moves the dishes from hands to plate while adding up their
 * price, awaits EatDishes and hands the price to Pay. Exit frees a seat still recorded in seat_
 * when the meal is interrupted.
 */
#include "customers/CustomerState_EatBase.h"

#include "characters/humanoids/Movement_NavMeshExtensions.h"
#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/DiningSeatProvider.h"
#include "customers/Humanoid_Customer.h"
#include "items/DishInfo.h"
#include "items/ItemHelper.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

using platform::Ref;
using platform::Sequence;

void CustomerState_EatBase::Exit() {
    // Cut short (the customer finished early): the seat is not held forever.
    if (DiningSeat* seat = seat_.Get(); seat && seat->Customer() == Customer())
        seat->SetCustomer(nullptr);
    seat_ = Ref<DiningSeat>();
    CustomerState::Exit();
}

Sequence CustomerState_EatBase::Run() {
    // Handles only across the waits: the customer, its seat and both holders.
    Ref<Humanoid_Customer> customer(Customer());
    if (!customer) co_return;
    if (CustomerPopup* popup = customer->Popup()) popup->Show(seatIcon, "");

    DiningSeat* found = nullptr;
    // A frame passes before each try, and a missing seat provider is waited for just like a full
    // room. Nothing is awaited between finding the seat and claiming it, so no other customer's
    // sequence can take it in between.
    do {
        co_await platform::NextFrame();
    } while (!customer->SeatProvider() || !customer->SeatProvider()->TryGetEmptySeat(found));
    found->SetCustomer(customer.Get());
    seat_ = Ref<DiningSeat>(found);

    co_await characters::Movement_NavMeshExtensions::MoveAndRotateToTransform(
        customer->Movement(), found->CustomerPosition());
    // The raw pointer dates from before the walk; the handle tells whether the seat still exists.
    Ref<DiningSeat> seat = seat_;
    if (!seat) co_return;
    seat->SetSitting(true);
    SetAnimatorBool("Sit", true);
    co_await platform::WaitSeconds(kSitDuration);
    if (CustomerPopup* popup = customer->Popup()) popup->Show(hungryIcon, "");

    Ref<CustomerItemHolder> hands(customer->ItemHolder());
    Ref<DiningSeatItemHolder> plates(seat->ItemHolder());
    if (!hands || !plates) {
        platform::Log::Error("customer '{}' cannot eat: no hands or no plate holder",
                             customer->sceneObject().name());
        co_return;
    }
    int price = 0;
    auto usableInHands = [hands] { return hands->HasUsableItem(); };
    bool warned = false;
    while (hands->HasItem()) {
        co_await platform::Until(usableInHands);
        items::IItem* dish = hands->ReleaseUsableItem();
        if (!dish) continue;
        if (!items::ItemHelper::AddItem(dish, plates.Get())) {
            // Back in the hands, the dish keeps HasItem true, so the loop tries it again next
            // frame instead of losing it.
            items::ItemHelper::AddItemImmediate(dish, hands.Get());
            if (!warned) {
                warned = true;
                platform::Log::Warning(
                    "customer '{}': the plate area of '{}' has no room for its dishes",
                    customer->sceneObject().name(), seat->sceneObject().name());
            }
            co_await platform::NextFrame();
            continue;
        }
        // Priced only once it is on the plate, so a dish that needed several tries counts once:
        // dishes at 5 and 7 give 12.
        if (const auto* info = dynamic_cast<const items::DishInfo*>(dish->ItemInfo()))
            price += info->Price();
    }

    co_await EatDishes(plates);
    Pay(*customer, *seat, price);

    SetAnimatorBool("Eat", false);
    seat->SetSitting(false);
    SetAnimatorBool("Sit", false);
    co_await platform::WaitSeconds(kSitDuration);
    seat->SetCustomer(nullptr);
    // Emptied before the state changes, so that the Exit which follows finds no seat to free.
    seat_ = Ref<DiningSeat>();
    EnterNextState();
}

}  // namespace bistro::customers
