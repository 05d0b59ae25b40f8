/*
 * Carries ingredients in hand to a station that cannot run for now. CarriesUseful both starts and
 * ends the chore: it begins while some tray can take something and is over as soon as none can, be
 * it that the trays are full or the hands hold nothing fitting.
 */
#include "autoplay/chores/DeliverChore.h"

#include "autoplay/CookHands.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Readings.h"
#include "autoplay/chores/StationRound.h"
#include "kitchen/CookingTable.h"

namespace bistro::autoplay {

using platform::Component;

namespace {
// Whether a tray with room takes something in hand.
bool CarriesUseful(const CookHands& hands, const kitchen::CookingTable& table) {
    for (const auto& ref : table.IngredientHolders()) {
        const kitchen::CookingTableIngredientHolder* h = ref.Get();
        // One matching tray is enough; a full tray does not count, even if its ingredient is in
        // hand.
        if (h && h->HasCapacity() && hands.Carried(h->ingredientInfo) > 0) return true;
    }
    return false;
}
}  // namespace

DeliverChore::DeliverChore(const Spot& spot, double now, kitchen::CookingTable* table)
    : Chore(spot, now), table_(table) {}

const Component* DeliverChore::Target() const {
    return table_.Get();
}

std::unique_ptr<Chore> DeliverChore::ChooseAt(ChoreContext& ctx, const StationNeed& need) {
    kitchen::CookingTable* table = need.table;
    if (!WantsCooking(need) || table->CanRun() || !CarriesUseful(ctx.hands, *table)) return nullptr;
    std::vector<const Component*> at;
    for (const auto& ref : table->IngredientHolders()) {
        kitchen::CookingTableIngredientHolder* h = ref.Get();
        if (!h) continue;
        // Each tray adds its transfers before itself, and the station comes last. Trays that take
        // nothing in hand are listed too.
        AddTransfersOf(ctx.view, h, at);
        at.push_back(h);
    }
    at.push_back(table);
    return MakeChore<DeliverChore>(ctx, table, at);
}

bool DeliverChore::Done(const ChoreContext& ctx) {
    return !CarriesUseful(ctx.hands, *table_) || Stood(ctx.now) > kStandSeconds;
}

}  // namespace bistro::autoplay
