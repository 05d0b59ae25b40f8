#pragma once
// The dining room of the customer tests with the cook and a dish washer, for the chores
// of the front of house: the register, the plates left at the seats, the washer.
#include "../../customers/DiningFixture.h"
#include "ChoreLook.h"
#include "kitchen/supply/DishWasher.h"
#include "kitchen/supply/DishWasherItemHolder.h"
#include "kitchen/supply/SupplyClasses.h"

namespace bistro::test {

struct DiningChoreFixture : customers::test::DiningFixture {
    characters::Humanoid_Player* cook = nullptr;
    kitchen::DishWasher* washer = nullptr;
    ChoreLook look{app};

    DiningChoreFixture() {
        kitchen::RegisterSupplyClasses();
        platform::SceneObject* o = scene.CreateObject("Washer");
        o->transform().SetPosition({-5, 0, 2});
        auto* rack = o->AddComponentWith<kitchen::DishWasherItemHolder>(
            [&](kitchen::DishWasherItemHolder& h) {
                h.capacity = 10;
                h.formation = platform::Ref<items::Formation>(Grid(o, 2, 5));
            });
        rack->SetAllowedItems(plate);
        washer = o->AddComponentWith<kitchen::DishWasher>([&](kitchen::DishWasher& w) {
            w.itemHolder = platform::Ref<kitchen::DishWasherItemHolder>(rack);
        });
        cook = Player({0, 0, 5.5f}, 4.0f);
        Step();
    }

    items::IItemHolder* Hands() const { return cook->GetItemHolder(); }
};

}  // namespace bistro::test
