/*
 * Gives the shared target loop a task in two steps: load at the cooking table's dish holder, then
 * stay with the serving table until the hands are empty. Both loops only steer and poll the
 * holders, looking them up again each frame.
 */
#include "staff/Humanoid_Shelver.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::staff {

using namespace bistro::platform;

bool Humanoid_Shelver::IsRunnable(const ShelverTarget& target) {
    const kitchen::CookingTable* cooking = target.cookingTable.Get();
    const customers::DishTable* serving = target.dishTable.Get();
    if (!IsActive(cooking) || !IsActive(serving)) return false;
    const items::TypedItemHolder* shelf = serving->itemHolder.Get();
    const items::TypedItemHolder* dishes = cooking->DishHolder();
    return shelf && dishes && shelf->HasCapacity() && dishes->HasItem();
}

void Humanoid_Shelver::OnCreated() {
    Humanoid_Staff::OnCreated();
    FindHands("Shelver");
}

void Humanoid_Shelver::OnEnabled() {
    Humanoid_Staff::OnEnabled();
    StartTargetLoop();
}

Sequence Humanoid_Shelver::RunTarget(int index) {
    StaffItemHolder_Typed* hands = ItemHolder();
    if (!hands) co_return;
    // A copy, because the sequence is suspended across frames and the list could change or
    // reallocate meanwhile.
    const ShelverTarget target = targets[static_cast<std::size_t>(index)];
    kitchen::CookingTable* cooking = target.cookingTable.Get();
    customers::DishTable* serving = target.dishTable.Get();
    items::TypedItemHolder* shelf = serving ? serving->itemHolder.Get() : nullptr;
    if (!cooking || !shelf) co_return;
    hands->SetAllowedItems(cooking->DishInfo());
    // Fixed for the whole run: a shelf with a capacity of 8 and 5 dishes on it gives a limit of 3.
    hands->SetCurrentTaskCapacity(shelf->Capacity() - shelf->TotalItemCount());

    const Ref<items::TypedItemHolder> dishes(cooking->DishHolder());
    for (;;) {
        StaffItemHolder_Typed* h = ItemHolder();
        items::TypedItemHolder* d = dishes.Get();
        // Leaves with a partial load once the dishes run out, rather than waiting for more.
        if (!h || !d || !h->HasCapacityForCurrentTask() || !d->HasItem()) break;
        HeadFor(d->transform().position());
        co_await NextFrame();
    }
    for (;;) {
        StaffItemHolder_Typed* h = ItemHolder();
        customers::DishTable* s = target.dishTable.Get();
        if (!h || !h->HasItem()) break;
        if (s) HeadFor(s->transform().position());
        co_await NextFrame();
    }
}

}  // namespace bistro::staff
