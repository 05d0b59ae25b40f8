// The autoplayer keeps a one-dish kitchen going on its own: takes buns from the shelf,
// brings them to the stove, stands at the stove while it cooks, and carries the burgers to
// the serving table, all by walking and standing still.
#include <gtest/gtest.h>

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

using namespace bistro;
using namespace bistro::platform;
using autoplay::AutoPlayer;
using autoplay::PlayerBrain;
using Mode = items::ItemHolderTransferManager::ModeEnum;

namespace {

struct KitchenChainTest : test::AutoplayFixture {
    items::ItemInfo& bun = Kind("Bun");
    items::DishInfo* burger = nullptr;
    frame::UpgradeInfo_Float& cookTime = app.assets().Create<frame::UpgradeInfo_Float>("CookTime");

    KitchenChainTest() {
        items::RegisterItemTransferClasses();
        kitchen::RegisterKitchenClasses();
        customers::RegisterCustomersClasses();
        cookTime.key = "cookTime";
        cookTime.values = {{1.0f, {0}}};
        burger = &app.assets().Create<items::DishInfo>("Burger");
        burger->id = "Burger";
        SceneObject* t = scene.CreateObject("BurgerTemplate");
        t->SetActive(false);
        auto* d = t->AddComponent<items::Dish>();
        d->itemInfo = burger;
        burger->itemTemplate = Ref<items::Dish>(d);
    }

    template <class H>
    H* Holder(SceneObject* parent, const std::string& name, int capacity, glm::vec3 local = {}) {
        SceneObject* o = scene.CreateObject(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->transform().SetLocalPosition(local);
        auto* grid = o->AddComponent<items::Formation_Grid>();
        return o->AddComponentWith<H>([&](H& h) {
            h.capacity = capacity;
            h.formation = Ref<items::Formation>(grid);
        });
    }
    items::ItemHolderTransferManager* Transfer(items::TypedItemHolder* h, Mode mode) {
        return h->sceneObject().AddComponentWith<items::ItemHolderTransferManager>(
            [&](items::ItemHolderTransferManager& m) {
                m.itemHolder = Ref<items::TypedItemHolder>(h);
                m.mode = mode;
            });
    }
    // A worker's zone (any carrier: the cook's hands are a staff holder) wired to transfers.
    void Zone(const std::string& name, glm::vec3 at, glm::vec2 size,
              std::initializer_list<items::ItemHolderTransferManager*> transfers) {
        SceneObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        test::AddTriggerBox(*o, size);
        auto* trigger = o->AddComponent<staff::StaffItemHolderTrigger>();
        for (auto* m : transfers)
            test::WireCall(trigger->onStay, m, "ItemHolderTransferManager", "StayCallback");
    }

    items::ItemGenerator* Shelf(glm::vec3 at) {
        Obstacle("ShelfBody", at, {1, 1, 1});
        auto* h = Holder<items::TypedItemHolder>(nullptr, "BunShelf", 4, at);
        auto* g =
            h->sceneObject().AddComponentWith<items::ItemGenerator>([&](items::ItemGenerator& gen) {
                gen.itemHolder = Ref<items::TypedItemHolder>(h);
                gen.itemInfo = &bun;
                gen.spawnInterval = 0.5f;
            });
        Zone("ShelfZone", at + glm::vec3(0, 0, 1.0f), {1.6f, 1.2f},
             {Transfer(h, Mode::toHumanoid)});
        return g;
    }

    // A stove at `at` whose cook faces +x from 1.2 m to its west; its zone takes buns and
    // hands out burgers, the narrow cook zone in front of it makes the cook the chef.
    kitchen::CookingTable* Stove(glm::vec3 at) {
        Obstacle("StoveBody", at, {1.2f, 1, 1});
        SceneObject* root = scene.CreateObject("Stove");
        root->SetActive(false);
        root->transform().SetPosition(at);
        auto* tray =
            Holder<kitchen::CookingTableIngredientHolder>(root, "BunTray", 4, {0, 1, -0.3f});
        tray->ingredientInfo = &bun;
        tray->SetAllowedItems(&bun);
        auto* dishes = Holder<items::TypedItemHolder>(root, "Dishes", 4, {0, 1, 0.3f});
        dishes->SetAllowedItems(burger);
        SceneObject* spot = scene.CreateObject("ChefSpot");
        spot->transform().SetParent(&root->transform(), false);
        spot->transform().SetLocalPosition({-1.1f, 0, 0});
        spot->transform().SetLocalEulerAngles({0, 90, 0});
        auto* pan = Holder<items::GenericItemHolder>(root, "Pan", 4, {0, 1, 0});
        auto* manager =
            root->AddComponentWith<kitchen::ChefManagerBase>([&](kitchen::ChefManagerBase& m) {
                m.durationUpgrade = &cookTime;
                m.chefPosition = Ref<SceneObject>(spot);
            });
        root->AddComponentWith<test::TestStation>([&](test::TestStation& s) {
            s.holder = Ref<items::GenericItemHolder>(pan);
            s.prepSeconds = 0.1f;
            s.finishSeconds = 0.1f;
        });
        auto* table = root->AddComponentWith<kitchen::CookingTable>([&](kitchen::CookingTable& t) {
            t.ingredientHolders.emplace_back(tray);
            t.dishHolder = Ref<items::TypedItemHolder>(dishes);
            t.chefManager = Ref<kitchen::ChefManagerBase>(manager);
            t.dishInfo = burger;
        });
        SceneObject* cookZone = scene.CreateObject("CookZone");
        cookZone->transform().SetParent(&root->transform(), false);
        cookZone->transform().SetLocalPosition({-1.0f, 0, 0});
        test::AddTriggerBox(*cookZone, {0.5f, 0.9f});
        auto* pcm = cookZone->AddComponent<kitchen::PlayerChefManager>();
        auto* trigger = cookZone->AddComponent<characters::PlayerTrigger>();
        test::WireCall(trigger->onEnter, pcm, "PlayerChefManager", "PlayerEntered");
        test::WireCall(trigger->onExit, pcm, "PlayerChefManager", "PlayerLeft");
        root->SetActive(true);
        Zone("StoveZone", at + glm::vec3(-1.3f, 0, 0), {1.4f, 1.8f},
             {Transfer(tray, Mode::fromHumanoid), Transfer(dishes, Mode::toHumanoid)});
        return table;
    }

    customers::DishTable* ServingTable(glm::vec3 at) {
        Obstacle("ServingBody", at, {1.6f, 1, 1});
        auto* h =
            Holder<items::TypedItemHolder>(nullptr, "BurgerServing", 4, at + glm::vec3(0, 1, 0));
        SceneObject* line = scene.CreateObject("Line");
        auto* grid = line->AddComponent<items::Formation_Grid>();
        auto* queue =
            line->AddComponentWith<customers::CustomerQueue>([&](customers::CustomerQueue& q) {
                q.customerFormation = Ref<items::Formation>(grid);
            });
        auto* table =
            h->sceneObject().AddComponentWith<customers::DishTable>([&](customers::DishTable& t) {
                t.dish = burger;
                t.itemHolder = Ref<items::TypedItemHolder>(h);
                t.queue = Ref<customers::CustomerQueue>(queue);
            });
        Zone("ServingZone", at + glm::vec3(0, 0, -1.0f), {1.8f, 1.2f},
             {Transfer(h, Mode::fromHumanoid)});
        return table;
    }
};

TEST_F(KitchenChainTest, FetchesCooksAtTheStoveAndStocksTheServingTable) {
    Floor(12, 12);
    Shelf({-4, 0, -4});
    kitchen::CookingTable* stove = Stove({3, 0, 0});
    customers::DishTable* serving = ServingTable({-3, 0, 4});
    Surface();
    characters::DragInput* joystick = Joystick();
    characters::Humanoid_Player* cook = Player({0, 0, -4}, 4.0f);
    AutoPlayer& player = AutoPlayer::Install(app);

    auto* station = dynamic_cast<test::TestStation*>(stove->ChefManager()->Impl());
    ASSERT_NE(station, nullptr);
    int chefModeFrames = 0;
    bool dragged = false;
    const int served = StepUntil(
        [&] {
            chefModeFrames += cook->ChefMode() ? 1 : 0;
            dragged = dragged || joystick->IsDragging();
            return serving->itemHolder->UsableItemCount() >= 2;
        },
        3000);
    ASSERT_GT(served, 0) << "chore: " << PlayerBrain::ChoreName(player.Brain().CurrentChore())
                         << ", serving " << serving->itemHolder->UsableItemCount() << ", dishes "
                         << stove->DishHolder()->UsableItemCount() << ", tray "
                         << stove->IngredientHolders()[0]->UsableItemCount();
    EXPECT_TRUE(dragged) << "it walks by the joystick";
    EXPECT_GT(chefModeFrames, 0) << "the cook stood at the stove while it ran";
    EXPECT_GE(station->finishStarts, 2);
    EXPECT_EQ(station->mainCancels, 0) << "it stood still: no drag cancelled a run";

    // Burgers stand ready and nobody waits for more: what is cooked gets served, then the
    // cook rests with empty hands instead of cooking on.
    Step(600);
    const int ready = serving->itemHolder->UsableItemCount();
    EXPECT_GE(ready, 2);
    EXPECT_FALSE(cook->ChefMode());
    EXPECT_EQ(cook->GetItemHolder()->TotalItemCount(), 0);
    EXPECT_EQ(stove->DishHolder()->UsableItemCount(), 0);
    EXPECT_EQ(player.Brain().CurrentChore(), PlayerBrain::Chore::None);
    Step(100);
    EXPECT_EQ(serving->itemHolder->UsableItemCount(), ready);
}

}  // namespace
