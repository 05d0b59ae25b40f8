/*
 * Gets a missing ingredient for a station that cannot run, one kind per chore. ChooseAt lists the
 * trays' missing kinds, finds the fullest shelf for the first kind that yields a chore and settles
 * how many to take. Done waits for that number and marks the trip as given up if it brought
 * nothing.
 */
#include "autoplay/chores/FetchChore.h"

#include <algorithm>

#include "autoplay/CookHands.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "autoplay/chores/StationRound.h"
#include "items/ItemGenerator.h"
#include "items/TypedItemHolder.h"
#include "kitchen/CookingTable.h"

namespace bistro::autoplay {

using platform::Component;

FetchChore::FetchChore(const Spot& spot, double now, items::ItemGenerator* shelf,
                       const items::IItemInfo* kind, int want, int had)
    : Chore(spot, now), shelf_(shelf), kind_(kind), want_(want), had_(had) {}

const Component* FetchChore::Target() const {
    return shelf_.Get();
}

std::unique_ptr<Chore> FetchChore::ChooseAt(ChoreContext& ctx, const StationNeed& need) {
    kitchen::CookingTable* table = need.table;
    if (!WantsCooking(need) || table->CanRun()) return nullptr;
    const CookHands& hands = ctx.hands;
    struct Missing {
        const items::IItemInfo* kind;
        int room;
    };
    std::vector<Missing> missing;
    for (const auto& ref : table->IngredientHolders()) {
        const kitchen::CookingTableIngredientHolder* h = ref.Get();
        // A kind already in hand is not missing any more, so the next choice moves on to the
        // remaining ones.
        if (h && !h->HasUsableItem() && hands.Carried(h->ingredientInfo) == 0)
            missing.push_back({h->ingredientInfo, h->Capacity() - h->TotalItemCount()});
    }
    for (const Missing& m : missing) {
        if (hands.Free() == 0) break;
        items::ItemGenerator* shelf = nullptr;
        for (items::ItemGenerator* g : ctx.view.Shelves()) {
            if (!SameKind(g->itemInfo, m.kind) || !g->itemHolder) continue;
            // Only a strictly fuller shelf replaces the current one, so equals keep the view's
            // order.
            if (!shelf || g->itemHolder->UsableItemCount() > shelf->itemHolder->UsableItemCount())
                shelf = g;
        }
        // No shelf makes this kind; another missing kind may still be worth the trip.
        if (!shelf) continue;
        // Room in hand shared among the kinds still to fetch, as much as the tray takes.
        const int share = std::max(1, hands.Free() / std::max(1, static_cast<int>(missing.size())));
        // With 6 free hands and two missing kinds the share is 3, and a tray with room for 2
        // lowers it to 2. With 1 free hand and three kinds, 1 / 3 gives 0, which is raised to 1.
        // The clamp needs an upper bound of at least 1, which the check for free hands above
        // provides.
        const int want = std::clamp(std::min(share, m.room), 1, hands.Free());
        std::vector<const Component*> c;
        AddTransfersOf(ctx.view, shelf->itemHolder.Get(), c);
        c.push_back(shelf->itemHolder.Get());
        c.push_back(shelf);
        if (std::unique_ptr<Chore> chore =
                MakeChore<FetchChore>(ctx, shelf, c, m.kind, want, hands.Carried(m.kind)))
            return chore;
    }
    return nullptr;
}

bool FetchChore::Done(const ChoreContext& ctx) {
    const items::TypedItemHolder* h = shelf_->itemHolder.Get();
    // For 3 items at a spawnInterval of 1.0 this is 3.5 seconds; at 0.2 it would be 1.1, so the
    // shortest wait of 2.0 applies.
    const double patience =
        std::max(kShortestWaitSeconds,
                 static_cast<double>(shelf_->spawnInterval) * want_ + kWaitMarginSeconds);
    // Checked before the hands and the clock, so a trip that reached its number never counts as
    // given up.
    if (ctx.hands.Carried(kind_) >= want_) return true;
    if (ctx.hands.Free() > 0 && h && Stood(ctx.now) <= patience) return false;
    // Hands filled on the way by other shelves, or the shelf gave nothing: this trip is no
    // use, and the same trip again would end the same way.
    gaveUp = ctx.hands.Carried(kind_) <= had_;
    return true;
}

}  // namespace bistro::autoplay
