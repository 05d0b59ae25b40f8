/*
 * Scores cooking tables by how short their dish is and offers them, neediest first, to a list of
 * rules until one yields a chore. RankStations gathers the counts, and ChooseAtStations walks its
 * result. WantsCooking relies on that ranking having dropped tables without a chef manager.
 */
#include "autoplay/chores/StationRound.h"

#include <algorithm>

#include "autoplay/CookHands.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "customers/DishTable.h"
#include "items/TypedItemHolder.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/CookingTable.h"

namespace bistro::autoplay {

std::vector<StationNeed> RankStations(const ChoreContext& ctx) {
    std::vector<StationNeed> needs;
    const std::vector<customers::DishTable*> dishTables = ctx.view.DishTables();
    const std::vector<kitchen::CookingTable*> tables = ctx.view.CookingTables();
    for (kitchen::CookingTable* table : tables) {
        const items::IItemInfo* dish = table->DishInfo();
        if (!table->ChefManager() || !table->DishHolder() || !dish) continue;
        int stock = ctx.hands.Carried(dish), room = 0;
        bool served = false;
        for (customers::DishTable* dt : dishTables) {
            if (!SameKind(dt->dish, dish) || !dt->itemHolder) continue;
            served = true;
            stock += ItemsOf(dt->itemHolder.Get(), dish);
            room += dt->itemHolder->Capacity();
        }
        if (!served) continue;
        // The station itself is among these tables, and a busy chef counts as one dish on its way.
        // Stations that share a dish therefore get the same score.
        for (kitchen::CookingTable* other : tables) {
            if (SameKind(other->DishInfo(), dish)) {
                stock += ItemsOf(other->DishHolder(), dish);
                if (const kitchen::ChefManagerBase* cm = other->ChefManager(); cm && cm->IsBusy())
                    ++stock;
            }
        }
        // With 3 waiting, room 4 and stock 1 the score is max(2, 1) = 2. With nobody waiting and
        // stock 2 it is 0, since the reserve is capped at 2.
        const int score = std::max(ctx.view.WaitingFor(dish) - stock, std::min(room, 2) - stock);
        needs.push_back({table, score});
    }
    // Between stations of equal need, one that holds part of a set goes first: cooking there
    // uses what lies in its trays, where starting another would leave the set split.
    std::stable_sort(needs.begin(), needs.end(), [](const StationNeed& a, const StationNeed& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.table->HoldsPartialSet() && !b.table->HoldsPartialSet();
    });
    return needs;
}

bool WantsCooking(const StationNeed& need) {
    return need.score > 0 && !need.table->ChefManager()->IsBusy();
}

std::unique_ptr<Chore> ChooseAtStations(ChoreContext& ctx,
                                        std::initializer_list<StationRule> rules) {
    // Stations with a zero or negative score are offered too, so a rule has to judge the score
    // itself.
    for (const StationNeed& n : RankStations(ctx)) {
        for (StationRule rule : rules) {
            if (std::unique_ptr<Chore> c = rule(ctx, n)) return c;
        }
    }
    return nullptr;
}

}  // namespace bistro::autoplay
