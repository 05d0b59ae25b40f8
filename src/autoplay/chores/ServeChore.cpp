/*
 * Chooses the nearest dish table that can take a dish the cook carries, and ends when nothing more
 * can be handed over there. Done repeats the room and dish tests of Choose, so the two must agree
 * or a new chore would end at once.
 */
#include "autoplay/chores/ServeChore.h"

#include "autoplay/CookHands.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "customers/DishTable.h"
#include "items/TypedItemHolder.h"

namespace bistro::autoplay {

using platform::Component;

ServeChore::ServeChore(const Spot& spot, double now, customers::DishTable* table)
    : Chore(spot, now), table_(table) {}

const Component* ServeChore::Target() const {
    return table_.Get();
}

std::unique_ptr<Chore> ServeChore::Choose(ChoreContext& ctx) {
    if (!ctx.hands.CarriesDish()) return nullptr;
    customers::DishTable* best = nullptr;
    float bestDistance = 1e30f;
    for (customers::DishTable* dt : ctx.view.DishTables()) {
        const items::TypedItemHolder* h = dt->itemHolder.Get();
        if (!h || !h->HasCapacity() || ctx.hands.Carried(dt->dish) == 0) continue;
        const float d = FlatDistance(dt->transform().position(), ctx.cookPos);
        // Strictly less, so of two tables equally far away the first in the view's order is kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = dt;
        }
    }
    if (!best) return nullptr;
    // The transfers go in first, then the table and its holder, so the list has entries even when
    // the holder has no transfer.
    std::vector<const Component*> c;
    AddTransfersOf(ctx.view, best->itemHolder.Get(), c);
    c.push_back(best);
    c.push_back(best->itemHolder.Get());
    return MakeChore<ServeChore>(ctx, best, c);
}

bool ServeChore::Done(const ChoreContext& ctx) {
    const customers::DishTable* dt = table_.Get();
    const items::TypedItemHolder* h = dt->itemHolder.Get();
    return !h || !h->HasCapacity() || ctx.hands.Carried(dt->dish) == 0 ||
           Stood(ctx.now) > kStandSeconds;
}

}  // namespace bistro::autoplay
