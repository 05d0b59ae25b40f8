/*
 * Answers the autoplayer's questions about the restaurant. The typed getters query the application
 * for live objects on every call through two templates, All and Active, which differ in whether
 * inactive or disabled pieces are kept. The cook, the purse and the cash kind are instead held
 * between calls and set only by Rescan, so Cash gives 0 until that has run. PayablePads and
 * WaitingFor narrow the getters' results further.
 */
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
#include "worlds/WorldTrigger.h"

namespace bistro::autoplay {

using namespace bistro::platform;

template <class T>
std::vector<T*> WorldView::All() const {
    return app_.FindObjectsOfType<T>(/*includeInactive=*/true);
}

template <class T>
std::vector<T*> WorldView::Active() const {
    // Active and enabled, as the hooks see them (the lookup's own filter reads the flags only).
    std::vector<T*> out = All<T>();
    // Erasing keeps the order of the remaining entries, which matters to rules such as
    // CheckOutChore::Choose that take the first match.
    std::erase_if(out, [](const T* t) { return !t->isActiveAndEnabled(); });
    return out;
}

characters::Humanoid_Player* WorldView::Cook() const {
    return cook_.Get();
}

std::vector<progression::Unlockable*> WorldView::Unlockables() const {
    return All<progression::Unlockable>();
}

std::vector<economy::ResourceStack*> WorldView::Stacks() const {
    return Active<economy::ResourceStack>();
}

std::vector<economy::ResourceOffloader*> WorldView::Offloaders() const {
    return Active<economy::ResourceOffloader>();
}

std::vector<customers::Register*> WorldView::Registers() const {
    return Active<customers::Register>();
}

std::vector<customers::DishTable*> WorldView::DishTables() const {
    return Active<customers::DishTable>();
}

std::vector<customers::DiningSeat*> WorldView::Seats() const {
    return Active<customers::DiningSeat>();
}

std::vector<customers::DiningTable*> WorldView::DiningTables() const {
    return Active<customers::DiningTable>();
}

std::vector<items::ItemGenerator*> WorldView::Shelves() const {
    return Active<items::ItemGenerator>();
}

std::vector<items::ItemHolderTransferManager*> WorldView::Transfers() const {
    return Active<items::ItemHolderTransferManager>();
}

std::vector<kitchen::CookingTable*> WorldView::CookingTables() const {
    return Active<kitchen::CookingTable>();
}

std::vector<kitchen::PlayerChefManager*> WorldView::PlayerChefManagers() const {
    return Active<kitchen::PlayerChefManager>();
}

std::vector<kitchen::DishWasher*> WorldView::Washers() const {
    return Active<kitchen::DishWasher>();
}

std::vector<kitchen::TrashCan*> WorldView::TrashCans() const {
    return Active<kitchen::TrashCan>();
}

std::vector<worlds::WorldTrigger*> WorldView::TravelPoints() const {
    return Active<worlds::WorldTrigger>();
}

// The old purse and cash kind are dropped before the search, so when no pad or offloader names a
// purse the view ends up with none instead of keeping the previous one.
void WorldView::Rescan() {
    cook_ = Ref<characters::Humanoid_Player>(app_.FindObjectOfType<characters::Humanoid_Player>());
    purse_ = Ref<economy::ResourceManager>();
    cash_ = nullptr;
    // Inactive pads are asked too, so a purse can be found while the pads are hidden. Purse and
    // kind come from the same pad, because Cash counts that kind in that purse.
    for (progression::Unlockable* u : Unlockables()) {
        if (economy::ResourceManager* m = u->PlayerResourceManager()) {
            purse_ = Ref<economy::ResourceManager>(m);
            cash_ = u->requiredResource;
            break;
        }
    }
    // Reached only when no pad gave a purse; the offloaders, inactive ones included, are then
    // searched the same way.
    if (!purse_) {
        for (economy::ResourceOffloader* o : All<economy::ResourceOffloader>()) {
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
    // Zero means an empty purse as well as a missing purse or kind; a caller that must tell these
    // apart has to look at Purse() and CashKind().
    return m && cash_ ? economy::MathUtil::ClampToInt(m->GetResourceCount(cash_)) : 0;
}

std::vector<progression::Unlockable*> WorldView::PayablePads() const {
    std::vector<progression::Unlockable*> out;
    for (progression::Unlockable* u : Active<progression::Unlockable>()) {
        const SceneObject* content = u->content.Get();
        if (!u->IsAvailable() || u->isAdOnly || u->IsUnlocked()) continue;
        // A pad with no content object passes this test; one that has it must have it active along
        // with its parents.
        if (content && !content->activeInHierarchy()) continue;
        if (!u->unlockTrigger) continue;
        out.push_back(u);
    }
    return out;
}

// Sums over every active table whose dish equals the given one, so tables with 3 and 2 pending
// customers give 5. A null dish matches nothing and gives 0, and a table without a queue adds
// nothing.
int WorldView::WaitingFor(const items::IItemInfo* dish) const {
    int n = 0;
    for (customers::DishTable* t : DishTables()) {
        if (!t->dish || !dish || !t->dish->Equals(dish)) continue;
        if (const customers::CustomerQueue* q = t->queue.Get())
            n += static_cast<int>(q->PendingCustomers.size());
    }
    return n;
}

}  // namespace bistro::autoplay
