// The station round's ranking: of two stations making the same dish, the one holding part of
// a set comes first, so that the cook completes it instead of starting a second set and
// leaving the first split.
#include <gtest/gtest.h>

#include <vector>

#include "KitchenChoreFixture.h"
#include "autoplay/chores/StationRound.h"

namespace station_round_test {

using namespace bistro;

namespace {

struct StationRoundTest : test::KitchenChoreFixture {
    items::ItemInfo& patty = Kind("Patty");

    // Gives a stove a patty tray beside its bun tray: a burger then takes one of each.
    void AddPattyTray(kitchen::CookingTable* table) {
        auto* tray = Holder<kitchen::CookingTableIngredientHolder>(&table->sceneObject(),
                                                                   "PattyTray", 4, {0, 1, 0.6f});
        tray->ingredientInfo = &patty;
        tray->SetAllowedItems(&patty);
        table->ingredientHolders.emplace_back(tray);
    }

    std::vector<kitchen::CookingTable*> Ranked() {
        std::vector<kitchen::CookingTable*> order;
        autoplay::ChoreContext ctx = look.Now();
        for (const autoplay::StationNeed& n : autoplay::RankStations(ctx)) order.push_back(n.table);
        return order;
    }
};

TEST_F(StationRoundTest, AStationHoldingPartOfASetGoesBeforeAnEqualOne) {
    kitchen::CookingTable* second = Stove({3, 0, 1.5f});
    AddPattyTray(stove);
    AddPattyTray(second);
    Step();
    EXPECT_EQ(Ranked(), (std::vector<kitchen::CookingTable*>{stove, second}))
        << "equal and empty: scene order";

    test::Put(bun, second->IngredientHolders()[0].Get(), 1);
    ASSERT_TRUE(second->HoldsPartialSet());
    EXPECT_EQ(Ranked(), (std::vector<kitchen::CookingTable*>{second, stove}))
        << "the bun waiting on the second stove is used first";

    test::Put(patty, stove->IngredientHolders()[1].Get(), 1);
    EXPECT_EQ(Ranked(), (std::vector<kitchen::CookingTable*>{stove, second}))
        << "both hold part of a set: scene order again";
}

}  // namespace
}  // namespace station_round_test
