#pragma once
// The kitchen's chores are chosen station by station: the cooking tables ranked by how much
// their dish is needed, and at each in turn the station chores in the round's order. A
// station chore's rule looks at one ranked station.
#include <initializer_list>
#include <memory>
#include <vector>

#include "autoplay/chores/Chore.h"

namespace bistro::kitchen {
class CookingTable;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

struct StationNeed {
    kitchen::CookingTable* table = nullptr;
    // Dishes wanted beyond those in stock: what customers wait for, or else a small stock
    // on the serving table. Zero or less: nothing to cook.
    int score = 0;
};

// A station chore's choose rule, at one ranked station.
using StationRule = std::unique_ptr<Chore> (*)(ChoreContext& ctx, const StationNeed& need);

// The cooking tables that have a chef manager, a dish holder and a serving table for their
// dish, the most needed first (ties: a table holding part of a set first, then scene order).
std::vector<StationNeed> RankStations(const ChoreContext& ctx);
// Whether the station wants a run made ready: its dish is needed and it is not cooking.
bool WantsCooking(const StationNeed& need);
// The first chore that `rules` find, station by station in rank order.
std::unique_ptr<Chore> ChooseAtStations(ChoreContext& ctx,
                                        std::initializer_list<StationRule> rules);

// A priority-table rule for the round of station chores Cs, in that order at each station.
template <class... Cs>
std::unique_ptr<Chore> AtStations(ChoreContext& ctx) {
    return ChooseAtStations(ctx, {&Cs::ChooseAt...});
}

}  // namespace bistro::autoplay
