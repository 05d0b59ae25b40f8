/*
 * Passes each call on to every seat that still exists, in list order. The seats keep their own
 * offload timers, so one call can move a plate from several of them.
 */
#include "customers/DiningTable.h"

#include "characters/player/PlayerItemHolder.h"
#include "items/HumanoidItemHolder.h"

namespace bistro::customers {

void DiningTable::OffloadDirtyDishesCallback(items::HumanoidItemHolder* holder) {
    for (const platform::Ref<DiningSeat>& r : seats) {
        if (DiningSeat* seat = r.Get()) seat->OffloadDirtyDishesCallback(holder);
    }
}

void DiningTable::TryOffloadResource(characters::PlayerItemHolder* holder) {
    for (const platform::Ref<DiningSeat>& r : seats) {
        if (DiningSeat* seat = r.Get()) seat->TryOffloadResource(holder);
    }
}

}  // namespace bistro::customers
