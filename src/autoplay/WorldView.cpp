#include "autoplay/WorldView.h"

#include "characters/player/Humanoid_Player.h"
#include "customers/DiningSeat.h"
#include "customers/DiningTable.h"
#include "customers/DishTable.h"
#include "customers/Register.h"
#include "economy/MathUtil.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourceStack.h"
#include "items/ItemGenerator.h"
#include "items/ItemHolderTransferManager.h"
#include "kitchen/CookingTable.h"
#include "kitchen/PlayerChefManager.h"
#include "kitchen/supply/DishWasher.h"
#include "kitchen/supply/TrashCan.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "progression/Unlockable.h"

namespace bistro::autoplay {

using namespace bistro::platform;

template <class T>
std::vector<T*> WorldView::Live(const std::vector<Ref<T>>& refs) {
    std::vector<T*> out;
    for (const Ref<T>& r : refs) {
        if (T* t = r.Get()) out.push_back(t);
    }
    return out;
}

template <class T>
std::vector<T*> WorldView::Active(const std::vector<Ref<T>>& refs) {
    std::vector<T*> out;
    for (const Ref<T>& r : refs) {
        T* t = r.Get();
        if (t && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

template <class T>
void WorldView::Gather(std::vector<Ref<T>>& out, bool includeInactive) {
    out.clear();
    // Inactive ones too: a locked station's parts switch on when it unlocks, and the view
    // keeps them until the next scan; Active() filters at each use.
    for (T* t : app_.FindObjectsOfType<T>(includeInactive)) out.emplace_back(t);
}

characters::Humanoid_Player* WorldView::Cook() const {
    return cook_.Get();
}

std::vector<progression::Unlockable*> WorldView::Unlockables() const {
    return Live(unlockables_);
}

std::vector<economy::ResourceStack*> WorldView::Stacks() const {
    return Active(stacks_);
}

std::vector<economy::ResourceOffloader*> WorldView::Offloaders() const {
    return Active(offloaders_);
}

std::vector<customers::Register*> WorldView::Registers() const {
    return Active(registers_);
}

std::vector<customers::DishTable*> WorldView::DishTables() const {
    return Active(dishTables_);
}

std::vector<customers::DiningSeat*> WorldView::Seats() const {
    return Active(seats_);
}

std::vector<customers::DiningTable*> WorldView::DiningTables() const {
    return Active(diningTables_);
}

std::vector<items::ItemGenerator*> WorldView::Shelves() const {
    return Active(shelves_);
}

std::vector<items::ItemHolderTransferManager*> WorldView::Transfers() const {
    return Active(transfers_);
}

std::vector<kitchen::CookingTable*> WorldView::CookingTables() const {
    return Active(cookingTables_);
}

std::vector<kitchen::PlayerChefManager*> WorldView::PlayerChefManagers() const {
    return Active(playerChefs_);
}

std::vector<kitchen::DishWasher*> WorldView::Washers() const {
    return Active(washers_);
}

std::vector<kitchen::TrashCan*> WorldView::TrashCans() const {
    return Active(trashCans_);
}

void WorldView::Rescan() {
    cook_ = Ref<characters::Humanoid_Player>(app_.FindObjectOfType<characters::Humanoid_Player>());
    Gather(unlockables_, true);
    Gather(stacks_, true);
    Gather(offloaders_, true);
    Gather(registers_, true);
    Gather(dishTables_, true);
    Gather(seats_, true);
    Gather(diningTables_, true);
    Gather(shelves_, true);
    Gather(transfers_, true);
    Gather(cookingTables_, true);
    Gather(playerChefs_, true);
    Gather(washers_, true);
    Gather(trashCans_, true);

    purse_ = Ref<economy::ResourceManager>();
    cash_ = nullptr;
    for (progression::Unlockable* u : Live(unlockables_)) {
        if (economy::ResourceManager* m = u->PlayerResourceManager()) {
            purse_ = Ref<economy::ResourceManager>(m);
            cash_ = u->requiredResource;
            break;
        }
    }
    if (!purse_) {
        for (economy::ResourceOffloader* o : Live(offloaders_)) {
            if (economy::ResourceManager* m = o->TargetResourceManager()) {
                purse_ = Ref<economy::ResourceManager>(m);
                cash_ = o->resource;
                break;
            }
        }
    }
}

economy::ResourceManager* WorldView::Purse() const {
    return purse_.Get();
}

int WorldView::Cash() const {
    const economy::ResourceManager* m = purse_.Get();
    return m && cash_ ? economy::MathUtil::ClampToInt(m->GetResourceCount(cash_)) : 0;
}

std::vector<progression::Unlockable*> WorldView::PayablePads() const {
    std::vector<progression::Unlockable*> out;
    for (progression::Unlockable* u : Active(unlockables_)) {
        const SceneObject* content = u->content.Get();
        if (!u->IsAvailable() || u->isAdOnly || u->IsUnlocked()) continue;
        if (content && !content->activeInHierarchy()) continue;
        if (!u->unlockTrigger) continue;
        out.push_back(u);
    }
    return out;
}

int WorldView::WaitingFor(const items::IItemInfo* dish) const {
    int n = 0;
    for (customers::DishTable* t : Active(dishTables_)) {
        if (!t->dish || !dish || !t->dish->Equals(dish)) continue;
        if (const customers::CustomerQueue* q = t->queue.Get())
            n += static_cast<int>(q->PendingCustomers.size());
    }
    return n;
}

}  // namespace bistro::autoplay
