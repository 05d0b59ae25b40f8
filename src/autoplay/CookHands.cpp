/*
 * Answers questions about the cook's hands by asking the world view anew on each call, so no
 * answer here can go stale. The queries start from Holder(), and the plate check first asks the
 * seats which kind to look for.
 */
#include "autoplay/CookHands.h"

#include <algorithm>

#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "characters/player/Humanoid_Player.h"
#include "customers/DiningSeat.h"
#include "items/DishInfo.h"
#include "items/GenericItemHolder.h"

namespace bistro::autoplay {

namespace {
// A holder that is null or not a GenericItemHolder gives false. The kind is passed on unchecked,
// so `pred` must cope with null, as a dynamic_cast does.
template <class F>
bool AnyCarried(const items::IItemHolder* hands, F&& pred) {
    const auto* g = dynamic_cast<const items::GenericItemHolder*>(hands);
    if (!g) return false;
    for (const platform::Ref<items::IItem>& r : g->Items()) {
        if (const items::IItem* i = r.Get(); i && pred(i->ItemInfo())) return true;
    }
    return false;
}
}  // namespace

items::IItemHolder* CookHands::Holder() const {
    characters::Humanoid_Player* cook = view_.Cook();
    return cook ? cook->GetItemHolder() : nullptr;
}

int CookHands::Carried(const items::IItemInfo* kind) const {
    return ItemsOf(Holder(), kind);
}

int CookHands::Free() const {
    const items::IItemHolder* h = Holder();
    // An overfull holder counts as full: 5 items in a capacity of 4 give 0, not -1.
    return h ? std::max(0, h->Capacity() - h->TotalItemCount()) : 0;
}

bool CookHands::CarriesDish() const {
    return AnyCarried(Holder(), [](const items::IItemInfo* k) {
        return dynamic_cast<const items::DishInfo*>(k);
    });
}

const items::IItemInfo* CookHands::DirtyPlateKind() const {
    for (customers::DiningSeat* s : view_.Seats()) {
        if (s->dirtyDishInfo) return s->dirtyDishInfo;
    }
    return nullptr;
}

bool CookHands::CarriesPlates() const {
    // While no seat names a kind, the answer is false whatever is in hand.
    const items::IItemInfo* plate = DirtyPlateKind();
    return plate && Carried(plate) > 0;
}

std::string CookHands::Describe() const {
    std::string carried;
    if (const auto* g = dynamic_cast<const items::GenericItemHolder*>(Holder())) {
        for (const platform::Ref<items::IItem>& r : g->Items()) {
            if (const items::IItem* i = r.Get(); i && i->ItemInfo())
                carried += " " + i->ItemInfo()->Id();
        }
    }
    return carried;
}

}  // namespace bistro::autoplay
