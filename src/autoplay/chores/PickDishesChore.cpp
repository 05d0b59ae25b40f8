/*
 * Takes finished dishes from a station's dish holder when a serving table can use them. ChooseAt
 * records how many of the dish are in hand at the start, and Done compares with that number to
 * tell a trip that got something from one that was pointless.
 */
#include "autoplay/chores/PickDishesChore.h"

#include "autoplay/CookHands.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "autoplay/chores/StationRound.h"
#include "customers/DishTable.h"
#include "items/TypedItemHolder.h"
#include "kitchen/CookingTable.h"

namespace bistro::autoplay {

using platform::Component;

PickDishesChore::PickDishesChore(const Spot& spot, double now, kitchen::CookingTable* table,
                                 const items::IItemInfo* dish, int had)
    : Chore(spot, now), table_(table), dish_(dish), had_(had) {}

const Component* PickDishesChore::Target() const {
    return table_.Get();
}

std::unique_ptr<Chore> PickDishesChore::ChooseAt(ChoreContext& ctx, const StationNeed& need) {
    kitchen::CookingTable* table = need.table;
    items::TypedItemHolder* dishHolder = table->DishHolder();
    const items::IItemInfo* dish = table->DishInfo();
    bool servingRoom = false;
    for (customers::DishTable* dt : ctx.view.DishTables()) {
        // The serving table must be for this very dish; room on a table for another dish does not
        // help.
        if (SameKind(dt->dish, dish) && dt->itemHolder && dt->itemHolder->HasCapacity())
            servingRoom = true;
    }
    if (!dishHolder->HasUsableItem() || !servingRoom || ctx.hands.Free() <= 0) return nullptr;
    std::vector<const Component*> c;
    AddTransfersOf(ctx.view, dishHolder, c);
    // The places to stand are the dish holder and its transfers, while the chore's target is the
    // station.
    c.push_back(dishHolder);
    return MakeChore<PickDishesChore>(ctx, table, c, dish, ctx.hands.Carried(dish));
}

bool PickDishesChore::Done(const ChoreContext& ctx) {
    const items::TypedItemHolder* h = table_->DishHolder();
    const bool done =
        !h || !h->HasUsableItem() || ctx.hands.Free() == 0 || Stood(ctx.now) > kStandSeconds;
    // Hands filled on the way by other holders before a dish was taken: the same trip again
    // would end the same way.
    gaveUp = done && ctx.hands.Free() == 0 && ctx.hands.Carried(dish_) <= had_;
    return done;
}

}  // namespace bistro::autoplay
