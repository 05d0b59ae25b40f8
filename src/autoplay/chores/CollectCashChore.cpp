/*
 * Picks the nearest cash pile that holds a minimum amount and keeps the cook there until it is
 * empty or the time is up. The two public choosers differ only in the minimum they hand to Choose,
 * which does the search and gathers the places to stand.
 */
#include "autoplay/chores/CollectCashChore.h"

#include <algorithm>
#include <climits>

#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "customers/DiningSeat.h"
#include "customers/DiningTable.h"
#include "customers/Register.h"
#include "economy/ResourceManager.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourceStack.h"
#include "progression/Unlockable.h"

namespace bistro::autoplay {

using platform::Component;

CollectCashChore::CollectCashChore(const Spot& spot, double now, economy::ResourceStack* pile)
    : Chore(spot, now), pile_(pile) {}

const Component* CollectCashChore::Target() const {
    return pile_.Get();
}

std::unique_ptr<Chore> CollectCashChore::ChooseWorthATrip(ChoreContext& ctx) {
    // INT_MAX stands for no payable pad at all, which padInReach has to rule out.
    int cheapest = INT_MAX;
    for (progression::Unlockable* u : ctx.view.PayablePads())
        cheapest = std::min(cheapest, u->RemainingPrice());
    int stacked = 0;
    for (economy::ResourceStack* s : ctx.view.Stacks()) {
        if (s->resource == ctx.view.CashKind()) stacked += std::max(0, s->ResourceCount());
    }
    // All cash piles count together with the purse. With 30 in the purse, piles of 12 and 8 and a
    // cheapest pad at 50, the sum is 50, so even the pile of 8 will do. At a price of 51 the
    // minimum is kWorthATripCash and neither pile qualifies.
    const bool padInReach = cheapest != INT_MAX && ctx.view.Cash() + stacked >= cheapest;
    return Choose(ctx, padInReach ? 1 : kWorthATripCash);
}

std::unique_ptr<Chore> CollectCashChore::ChooseAny(ChoreContext& ctx) {
    return Choose(ctx, 1);
}

std::unique_ptr<Chore> CollectCashChore::Choose(ChoreContext& ctx, int minimum) {
    const WorldView& view = ctx.view;
    economy::ResourceStack* best = nullptr;
    float bestDistance = 1e30f;
    for (economy::ResourceStack* s : view.Stacks()) {
        if (s->resource != view.CashKind() || s->ResourceCount() < minimum) continue;
        const float d = FlatDistance(s->transform().position(), ctx.cookPos);
        // Strictly less, so of two piles equally far away the one listed first stays.
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    if (!best) return nullptr;
    // Where the pile's cash is handed over: its offloader's trigger, or the volume of the
    // place it lies at (a register, a seat).
    const economy::ResourceManager* m = best->resourceManager.Get();
    // Pile and hand-over place are matched through the resource manager they share. The offloader,
    // register and seat matches go in ahead of the manager and the pile itself.
    std::vector<const Component*> c;
    for (economy::ResourceOffloader* o : view.Offloaders()) {
        if (o->resourceManager.Get() == m) c.push_back(o);
    }
    for (customers::Register* r : view.Registers()) {
        if (r->resourceManager.Get() == m) c.push_back(r);
    }
    for (customers::DiningTable* table : view.DiningTables()) {
        for (const auto& s : table->seats) {
            if (s && s->resourceManager.Get() == m) {
                c.push_back(s.Get());
                c.push_back(table);
            }
        }
    }
    if (m) c.push_back(m);
    c.push_back(best);
    return MakeChore<CollectCashChore>(ctx, best, c);
}

bool CollectCashChore::Done(const ChoreContext& ctx) {
    return pile_->ResourceCount() <= 0 || Stood(ctx.now) > kStandSeconds;
}

}  // namespace bistro::autoplay
