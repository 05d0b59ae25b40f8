/*
 * Finds where plates and trash can be dropped, and lists the components to stand at. Both searches
 * hand their find to At, which fills in the drop point.
 */
#include "autoplay/chores/DropPoints.h"

#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "items/IItemHolder.h"
#include "kitchen/supply/DishWasher.h"
#include "kitchen/supply/TrashCan.h"

namespace bistro::autoplay {

namespace {
template <class P>
DropPoint<P> At(const WorldView& view, P* point, const items::IItemHolder* holder) {
    DropPoint<P> d;
    d.point = point;
    AddTransfersOf(view, holder, d.standAt);
    // Pushed unconditionally, so standAt is never empty when point is set; DropPlatesChore relies
    // on that.
    d.standAt.push_back(point);
    if (holder) d.standAt.push_back(holder);
    return d;
}
}  // namespace

DropPoint<kitchen::DishWasher> PlateDrop(const WorldView& view) {
    for (kitchen::DishWasher* w : view.Washers()) {
        const items::IItemHolder* h = w->ItemHolder();
        if (h && h->HasCapacity()) return At(view, w, h);
    }
    return {};
}

DropPoint<kitchen::TrashCan> TrashDrop(const WorldView& view) {
    // Returns on the first pass, with no check for room or for a holder.
    for (kitchen::TrashCan* t : view.TrashCans()) return At(view, t, t->ItemHolder());
    return {};
}

}  // namespace bistro::autoplay
