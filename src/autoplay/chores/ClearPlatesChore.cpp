/*
 * Sends the cook to a dining table where a free seat still has items lying at it. Choose picks the
 * table, and Done later puts the same LeftOver test to the same seats, so the chore ends on the
 * condition that started it.
 */
#include "autoplay/chores/ClearPlatesChore.h"

#include "autoplay/CookHands.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/DropPoints.h"
#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DiningTable.h"

namespace bistro::autoplay {

using platform::Component;

namespace {
// A free seat with something left on it.
bool LeftOver(const customers::DiningSeat* seat) {
    return seat && !seat->IsOccupied() && seat->ItemHolder() &&
           seat->ItemHolder()->TotalItemCount() > 0;
}
}  // namespace

ClearPlatesChore::ClearPlatesChore(const Spot& spot, double now, customers::DiningTable* table)
    : Chore(spot, now), table_(table) {}

const Component* ClearPlatesChore::Target() const {
    return table_.Get();
}

std::unique_ptr<Chore> ClearPlatesChore::ChooseWhenNoSeatIsFree(ChoreContext& ctx) {
    for (customers::DiningSeat* s : ctx.view.Seats()) {
        // One available seat is enough to call the clearing off.
        if (s->IsAvailable()) return nullptr;
    }
    return Choose(ctx);
}

std::unique_ptr<Chore> ClearPlatesChore::Choose(ChoreContext& ctx) {
    // Without a washer to take them, picked-up plates would only block the hands.
    if (ctx.hands.Free() == 0 || !PlateDrop(ctx.view).point) return nullptr;
    for (customers::DiningTable* table : ctx.view.DiningTables()) {
        for (const auto& s : table->seats) {
            if (!LeftOver(s.Get())) continue;
            std::vector<const Component*> c{table};
            for (const auto& s2 : table->seats) c.push_back(s2.Get());
            // The first table that matches settles it: if no chore comes of it, later tables are
            // not tried.
            return MakeChore<ClearPlatesChore>(ctx, table, c);
        }
    }
    return nullptr;
}

bool ClearPlatesChore::Done(const ChoreContext& ctx) {
    bool dirty = false;
    // Looks at every seat of the table, not just the one that led here.
    for (const auto& s : table_->seats) {
        if (LeftOver(s.Get())) dirty = true;
    }
    return !dirty || ctx.hands.Free() == 0 || Stood(ctx.now) > kStandSeconds;
}

}  // namespace bistro::autoplay
