#pragma once
// The one-dish kitchen in the counter room, for the station and serving chores: the bun
// shelf in the south-west, the stove in the south-east, the serving table in the north-west
// and a trash can in the north-east, with the cook in the south, clear of every zone.
#include "../AutoplayKitchen.h"
#include "../AutoplayRoom.h"
#include "ChoreLook.h"
#include "autoplay/chores/StationRound.h"
#include "kitchen/supply/SupplyClasses.h"
#include "kitchen/supply/TrashCan.h"
#include "kitchen/supply/TrashCanItemholder.h"

namespace bistro::test {

struct KitchenChoreFixture : AutoplayKitchenFixture {
    items::ItemGenerator* shelf = nullptr;
    kitchen::CookingTable* stove = nullptr;
    customers::DishTable* serving = nullptr;
    kitchen::TrashCan* can = nullptr;
    AutoplayRoom room;
    ChoreLook look{app};

    KitchenChoreFixture() {
        kitchen::RegisterSupplyClasses();
        room = BuildCounterRoom(*this, {0, 0, -5}, [&] {
            shelf = Shelf({-4, 0, -4});
            stove = Stove({3, 0, -3});
            serving = ServingTable({-3, 0, 4});
            can = TrashCan({4, 0, 4});
        });
        Step();
    }

    kitchen::TrashCan* TrashCan(glm::vec3 at) {
        auto* bin = Holder<kitchen::TrashCanItemholder>(nullptr, "Bin", 10, at);
        return bin->sceneObject().AddComponentWith<kitchen::TrashCan>([&](kitchen::TrashCan& c) {
            c.itemHolder = platform::Ref<kitchen::TrashCanItemholder>(bin);
        });
    }

    items::IItemHolder* Hands() const { return room.cook->GetItemHolder(); }

    // The stove as the station round ranks it.
    autoplay::StationNeed StoveNeed(const autoplay::ChoreContext& ctx) const {
        for (const autoplay::StationNeed& n : autoplay::RankStations(ctx))
            if (n.table == stove) return n;
        ADD_FAILURE() << "the stove is not ranked";
        return {};
    }
};

}  // namespace bistro::test
