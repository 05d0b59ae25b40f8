/*
 * Brings plates in hand to the washer that PlateDrop finds. The chore keeps two references: the
 * washer itself, and the component the cook is sent to, which may be a transfer into the washer's
 * holder.
 */
#include "autoplay/chores/DropPlatesChore.h"

#include "autoplay/CookHands.h"
#include "autoplay/chores/DropPoints.h"
#include "kitchen/supply/DishWasher.h"

namespace bistro::autoplay {

DropPlatesChore::DropPlatesChore(const Spot& spot, double now, kitchen::DishWasher* washer,
                                 const platform::Component* dropAt)
    : Chore(spot, now), washer_(washer), dropAt_(const_cast<platform::Component*>(dropAt)) {}

const platform::Component* DropPlatesChore::Target() const {
    return dropAt_.Get();
}

kitchen::DishWasher* DropPlatesChore::Washer() const {
    return washer_.Get();
}

std::unique_ptr<Chore> DropPlatesChore::Choose(ChoreContext& ctx) {
    if (!ctx.hands.CarriesPlates()) return nullptr;
    const DropPoint<kitchen::DishWasher> drop = PlateDrop(ctx.view);
    if (!drop.point) return nullptr;
    // Taking front is fine here: a drop point with a point set has at least that point in standAt.
    std::optional<Spot> spot = ctx.SpotFor(drop.standAt.front(), drop.standAt);
    if (!spot) return nullptr;
    return std::make_unique<DropPlatesChore>(*spot, ctx.now, drop.point, drop.standAt.front());
}

bool DropPlatesChore::Done(const ChoreContext& ctx) {
    return !ctx.hands.CarriesPlates() || Stood(ctx.now) > kStandSeconds;
}

}  // namespace bistro::autoplay
