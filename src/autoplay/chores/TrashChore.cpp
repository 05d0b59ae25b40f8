/*
 * Sends the cook to a trash can when its hands are full, and ends when they are empty or the
 * standing time runs out. Choose takes the can and the places to stand from TrashDrop, and the
 * first of those places becomes the chore's target.
 */
#include "autoplay/chores/TrashChore.h"

#include "autoplay/CookHands.h"
#include "autoplay/chores/DropPoints.h"
#include "items/IItemHolder.h"
#include "kitchen/supply/TrashCan.h"

namespace bistro::autoplay {

TrashChore::TrashChore(const Spot& spot, double now, kitchen::TrashCan* can,
                       const platform::Component* dropAt)
    : Chore(spot, now), can_(can), dropAt_(const_cast<platform::Component*>(dropAt)) {}

const platform::Component* TrashChore::Target() const {
    return dropAt_.Get();
}

kitchen::TrashCan* TrashChore::Can() const {
    return can_.Get();
}

std::unique_ptr<Chore> TrashChore::Choose(ChoreContext& ctx) {
    if (ctx.hands.Free() > 0 || ctx.hands.CarriesPlates()) return nullptr;
    const DropPoint<kitchen::TrashCan> drop = TrashDrop(ctx.view);
    if (!drop.point) return nullptr;
    std::optional<Spot> spot = ctx.SpotFor(drop.standAt.front(), drop.standAt);
    if (!spot) return nullptr;
    return std::make_unique<TrashChore>(*spot, ctx.now, drop.point, drop.standAt.front());
}

bool TrashChore::Done(const ChoreContext& ctx) {
    const items::IItemHolder* h = ctx.hands.Holder();
    // Emptiness is read from the total item count, so a partly emptied hand keeps the chore going
    // until the time limit.
    return !h || h->TotalItemCount() == 0 || Stood(ctx.now) > kStandSeconds;
}

}  // namespace bistro::autoplay
