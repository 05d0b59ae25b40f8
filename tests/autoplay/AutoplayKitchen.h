/*
 * Builds the stations of a small burger kitchen in a test scene, each call adding one station and
 * returning its main component. Buns made on the shelf are carried to the stove's tray, cooked
 * there while a chef is present, and the burgers are carried on from its dish holder to the
 * serving table. The stations share only the bun and burger kinds, which the constructor readies,
 * so they can be placed in whatever order a test likes. Each also puts down an obstacle, so call
 * them before the navigation mesh is built.
 */
#pragma once
// A one-dish kitchen for the autoplayer: a bun shelf, a stove that turns buns into burgers
// with the cook as its chef, and a serving table, each with the worker zones (any carrier:
// the cook's hands are a staff holder) wired to its transfers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../kitchen/KitchenFixture.h"
#include "AutoplayFixture.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomersClasses.h"
#include "customers/DishTable.h"
#include "items/ItemGenerator.h"
#include "items/ItemHolderTransferManager.h"
#include "items/ItemTransferClasses.h"
#include "kitchen/KitchenClasses.h"
#include "staff/StaffItemHolderTrigger.h"

namespace bistro::test {

struct AutoplayKitchenFixture : AutoplayFixture {
    using Mode = items::ItemHolderTransferManager::ModeEnum;

    items::ItemInfo& bun = Kind("Bun");
    // Null until the constructor body has run; the stove and serving table copy this pointer when
    // they are built.
    items::DishInfo* burger = nullptr;
    frame::UpgradeInfo_Float& cookTime = app.assets().Create<frame::UpgradeInfo_Float>("CookTime");

    AutoplayKitchenFixture() {
        items::RegisterItemTransferClasses();
        kitchen::RegisterKitchenClasses();
        customers::RegisterCustomersClasses();
        cookTime.key = "cookTime";
        cookTime.values = {{1.0f, {0}}};
        burger = &app.assets().Create<items::DishInfo>("Burger");
        burger->id = "Burger";
        // The dish kind and its template point at each other, so the kind is created first. The
        // template stays inactive, as it is a pattern for burgers and not one lying in the room.
        platform::SceneObject* t = scene.CreateObject("BurgerTemplate");
        t->SetActive(false);
        auto* d = t->AddComponent<items::Dish>();
        d->itemInfo = burger;
        burger->itemTemplate = platform::Ref<items::Dish>(d);
    }

    // H needs `capacity` and `formation` fields. The grid is added first because the holder refers
    // to it. With a parent, `local` is an offset from that parent; without one it is a world
    // position, which is how the shelf and the serving table use it.
    template <class H>
    H* Holder(platform::SceneObject* parent, const std::string& name, int capacity,
              glm::vec3 local = {}) {
        platform::SceneObject* o = scene.CreateObject(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->transform().SetLocalPosition(local);
        auto* grid = o->AddComponent<items::Formation_Grid>();
        return o->AddComponentWith<H>([&](H& h) {
            h.capacity = capacity;
            h.formation = platform::Ref<items::Formation>(grid);
        });
    }
    // The manager sits on the holder's own object and works one way only: toHumanoid gives items
    // out of the holder, fromHumanoid takes them in.
    items::ItemHolderTransferManager* Transfer(items::TypedItemHolder* h, Mode mode) {
        return h->sceneObject().AddComponentWith<items::ItemHolderTransferManager>(
            [&](items::ItemHolderTransferManager& m) {
                m.itemHolder = platform::Ref<items::TypedItemHolder>(h);
                m.mode = mode;
            });
    }
    // A worker's zone (any carrier: the cook's hands are a staff holder) wired to transfers.
    void Zone(const std::string& name, glm::vec3 at, glm::vec2 size,
              std::initializer_list<items::ItemHolderTransferManager*> transfers) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        AddTriggerBox(*o, size);
        // Wired to onStay and not to onEnter, so items keep moving for as long as the carrier
        // stands in the zone. One trigger can drive several transfers, as the stove's does.
        auto* trigger = o->AddComponent<staff::StaffItemHolderTrigger>();
        for (auto* m : transfers)
            WireCall(trigger->onStay, m, "ItemHolderTransferManager", "StayCallback");
    }

    items::ItemGenerator* Shelf(glm::vec3 at) {
        Obstacle("ShelfBody", at, {1, 1, 1});
        auto* h = Holder<items::TypedItemHolder>(nullptr, "BunShelf", 4, at);
        auto* g =
            h->sceneObject().AddComponentWith<items::ItemGenerator>([&](items::ItemGenerator& gen) {
                gen.itemHolder = platform::Ref<items::TypedItemHolder>(h);
                gen.itemInfo = &bun;
                gen.spawnInterval = 0.5f;
            });
        // The zone lies on the +z side of the shelf and only gives out, so buns cannot be put back
        // here.
        Zone("ShelfZone", at + glm::vec3(0, 0, 1.0f), {1.6f, 1.2f},
             {Transfer(h, Mode::toHumanoid)});
        return g;
    }

    // A stove at `at` whose cook faces +x from 1.2 m to its west; its zone takes buns and
    // hands out burgers, the narrow cook zone in front of it makes the cook the chef.
    kitchen::CookingTable* Stove(glm::vec3 at) {
        Obstacle("StoveBody", at, {1.2f, 1, 1});
        platform::SceneObject* root = scene.CreateObject("Stove");
        // The stove stays inactive while its parts are created and linked, and is switched on once
        // the table, chef manager and cook zone all have their references. Anything added to it
        // that needs those links belongs before SetActive(true).
        root->SetActive(false);
        root->transform().SetPosition(at);
        auto* tray =
            Holder<kitchen::CookingTableIngredientHolder>(root, "BunTray", 4, {0, 1, -0.3f});
        tray->ingredientInfo = &bun;
        // The tray admits buns only and the dish holder burgers only, so the one zone serving both
        // cannot mix them up: a cook carrying burgers has nothing to put in the tray.
        tray->SetAllowedItems(&bun);
        auto* dishes = Holder<items::TypedItemHolder>(root, "Dishes", 4, {0, 1, 0.3f});
        dishes->SetAllowedItems(burger);
        platform::SceneObject* spot = scene.CreateObject("ChefSpot");
        spot->transform().SetParent(&root->transform(), false);
        // The spot is 0.1 m from the centre of the cook zone added below, so a cook standing on it
        // is inside that zone. Move the two together, or the cook could stand in place without
        // being the chef.
        spot->transform().SetLocalPosition({-1.1f, 0, 0});
        spot->transform().SetLocalEulerAngles({0, 90, 0});
        auto* pan = Holder<items::GenericItemHolder>(root, "Pan", 4, {0, 1, 0});
        auto* manager =
            root->AddComponentWith<kitchen::ChefManagerBase>([&](kitchen::ChefManagerBase& m) {
                m.durationUpgrade = &cookTime;
                m.chefPosition = platform::Ref<platform::SceneObject>(spot);
            });
        root->AddComponentWith<TestStation>([&](TestStation& s) {
            s.holder = platform::Ref<items::GenericItemHolder>(pan);
            s.prepSeconds = 0.1f;
            s.finishSeconds = 0.1f;
        });
        auto* table = root->AddComponentWith<kitchen::CookingTable>([&](kitchen::CookingTable& t) {
            t.ingredientHolders.emplace_back(tray);
            t.dishHolder = platform::Ref<items::TypedItemHolder>(dishes);
            t.chefManager = platform::Ref<kitchen::ChefManagerBase>(manager);
            t.dishInfo = burger;
        });
        // Being the chef begins on entering and ends on leaving, so both events must be wired;
        // without onExit the cook would remain chef after walking away.
        platform::SceneObject* cookZone = scene.CreateObject("CookZone");
        cookZone->transform().SetParent(&root->transform(), false);
        cookZone->transform().SetLocalPosition({-1.0f, 0, 0});
        AddTriggerBox(*cookZone, {0.5f, 0.9f});
        auto* pcm = cookZone->AddComponent<kitchen::PlayerChefManager>();
        auto* trigger = cookZone->AddComponent<characters::PlayerTrigger>();
        WireCall(trigger->onEnter, pcm, "PlayerChefManager", "PlayerEntered");
        WireCall(trigger->onExit, pcm, "PlayerChefManager", "PlayerLeft");
        root->SetActive(true);
        // Centred further out and larger than the cook zone, which it encloses. At the stove the
        // cook can therefore cook and move items from one place, while in the outer part it can
        // drop buns or take burgers without becoming the chef.
        Zone("StoveZone", at + glm::vec3(-1.3f, 0, 0), {1.4f, 1.8f},
             {Transfer(tray, Mode::fromHumanoid), Transfer(dishes, Mode::toHumanoid)});
        return table;
    }

    customers::DishTable* ServingTable(glm::vec3 at) {
        Obstacle("ServingBody", at, {1.6f, 1, 1});
        auto* h =
            Holder<items::TypedItemHolder>(nullptr, "BurgerServing", 4, at + glm::vec3(0, 1, 0));
        // The line is an object of its own with no position set, so it does not follow `at`:
        // wherever the table stands, the queue's formation stays at the scene's origin.
        platform::SceneObject* line = scene.CreateObject("Line");
        auto* grid = line->AddComponent<items::Formation_Grid>();
        auto* queue =
            line->AddComponentWith<customers::CustomerQueue>([&](customers::CustomerQueue& q) {
                q.customerFormation = platform::Ref<items::Formation>(grid);
            });
        auto* table =
            h->sceneObject().AddComponentWith<customers::DishTable>([&](customers::DishTable& t) {
                t.dish = burger;
                t.itemHolder = platform::Ref<items::TypedItemHolder>(h);
                t.queue = platform::Ref<customers::CustomerQueue>(queue);
            });
        // Mirrors the shelf: the zone is on the -z side and only takes in, so a burger the cook
        // has put down is not picked up again here.
        Zone("ServingZone", at + glm::vec3(0, 0, -1.0f), {1.8f, 1.2f},
             {Transfer(h, Mode::fromHumanoid)});
        return table;
    }
};

}  // namespace bistro::test
