#pragma once
// Cooking tables built in code on a small walkable floor: ingredient holders, a dish holder,
// a chef manager with a configurable station kind (or none) and the player's cook station.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/humanoids/HumanoidFixture.h"
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "items/GenericItemHolder.h"
#include "items/TypedItemHolder.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "kitchen/CookingTable.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "kitchen/KitchenClasses.h"
#include "kitchen/PlayerChefManager.h"
#include "testkit/Holders.h"
#include "testkit/ItemKinds.h"
#include "testkit/SceneObjects.h"

namespace bistro::test {

// A station kind for the tests: prep sends the ingredients to the station's holder and waits,
// main waits the manager's Duration, finish waits and then runs the standard finish. Every
// phase start is counted with what it was given.
class TestStation : public kitchen::ChefManagerImpl {
public:
    static constexpr const char* kClassName = "TestStation";

    bool requiresChef = true;
    bool cancellable = true;
    float prepSeconds = 0.2f;
    float finishSeconds = 0.2f;
    platform::Ref<items::GenericItemHolder> holder;

    int prepStarts = 0;
    int mainStarts = 0;
    int finishStarts = 0;
    int mainCancels = 0;
    std::vector<float> mainDurations;
    std::vector<Ingredients> mainIngredients;

    bool RequiresChef() const override { return requiresChef; }
    bool SupportsCancellation() const override { return cancellable; }

    platform::Sequence RunPrep(platform::Ref<kitchen::ChefManagerBase> /*m*/,
                               Ingredients in) override {
        ++prepStarts;
        SendIngredients(in, holder.Get());
        co_await platform::WaitSeconds(prepSeconds);
    }
    platform::Sequence RunMain(platform::Ref<kitchen::ChefManagerBase> m, Ingredients in) override {
        ++mainStarts;
        mainDurations.push_back(m->Duration());
        mainIngredients.push_back(in);
        co_await platform::WaitSeconds(m->Duration());
    }
    platform::Sequence RunFinish(platform::Ref<kitchen::ChefManagerBase> m,
                                 Ingredients in) override {
        ++finishStarts;
        co_await platform::WaitSeconds(finishSeconds);
        co_await StandardFinish(m, holder.Get(), in);
    }
    void CancelRunMain() override { ++mainCancels; }
};

struct KitchenFixture : HumanoidFixture {
    using State = kitchen::ChefManagerImpl::StateEnum;

    struct Built {
        kitchen::CookingTable* table = nullptr;
        kitchen::ChefManagerBase* manager = nullptr;
        TestStation* station = nullptr;  // none for a table without a station kind
        kitchen::PlayerChefManager* playerChef = nullptr;
        std::vector<kitchen::CookingTableIngredientHolder*> holders;
        items::TypedItemHolder* dishes = nullptr;
        platform::SceneObject* spot = nullptr;
        int finished = 0;
        int gotIdle = 0;
        int onStart = 0;
        int onFinish = 0;
    };

    items::ItemInfo& bun = Kind("Bun");
    items::ItemInfo& patty = Kind("Patty");
    items::DishInfo& burger = DishKind("Burger");
    frame::UpgradeInfo_Float& cookTime = app.assets().Create<frame::UpgradeInfo_Float>("CookTime");
    // Tables live in a list of stable addresses, so the listeners can count into them.
    std::vector<std::unique_ptr<Built>> built;
    std::vector<platform::EventConnection> connections;

    KitchenFixture() {
        kitchen::RegisterKitchenClasses();
        cookTime.key = "cookTime";
        cookTime.values = {{1.0f, {0}}};
        Floor(12, 12);
        Surface();
    }
    // The counters go before the application, whose teardown still disables the stations.
    ~KitchenFixture() override {
        connections.clear();
        for (auto& b : built) {
            b->playerChef->onStart.RemoveAllListeners();
            b->playerChef->onFinish.RemoveAllListeners();
        }
    }

    items::DishInfo& DishKind(const std::string& name) {
        return testkit::DishKind(app, scene, name);
    }

    template <class H>
    H* HolderUnder(platform::SceneObject* parent, const std::string& name, int capacity,
                   std::function<void(H&)> configure = {}) {
        return testkit::HolderOn<H>(testkit::Child(scene, parent, name), capacity, glm::vec3(0.5f),
                                    [&](H& h) {
                                        if (configure) configure(h);
                                    });
    }

    // A table at (2, 0, 0) whose cook stands at (1, 0, 0) facing +x. `station` configures the
    // station kind; leave it empty for a table without one.
    Built& Table(const std::vector<items::ItemInfo*>& kinds, int dishCapacity,
                 std::function<void(TestStation&)> station = {}, bool withStation = true) {
        built.push_back(std::make_unique<Built>());
        Built& b = *built.back();
        platform::SceneObject* root = scene.CreateObject("Table");
        root->SetActive(false);
        root->transform().SetPosition(glm::vec3(2, 0, 0));
        for (items::ItemInfo* kind : kinds) {
            b.holders.push_back(HolderUnder<kitchen::CookingTableIngredientHolder>(
                root, kind->id + "Holder", 4,
                [&](kitchen::CookingTableIngredientHolder& h) { h.ingredientInfo = kind; }));
        }
        b.dishes = HolderUnder<items::TypedItemHolder>(root, "Dishes", dishCapacity);
        platform::SceneObject* chef = scene.CreateObject("Chef");
        chef->transform().SetParent(&root->transform(), false);
        b.spot = scene.CreateObject("ChefSpot");
        b.spot->transform().SetParent(&root->transform(), false);
        b.spot->transform().SetLocalPosition(glm::vec3(-1, 0, 0));
        b.spot->transform().SetLocalEulerAngles(glm::vec3(0, 90, 0));
        b.manager =
            chef->AddComponentWith<kitchen::ChefManagerBase>([&](kitchen::ChefManagerBase& m) {
                m.durationUpgrade = &cookTime;
                m.chefPosition = platform::Ref<platform::SceneObject>(b.spot);
            });
        if (withStation) {
            auto* pan = HolderUnder<items::GenericItemHolder>(chef, "Pan", 4);
            b.station = chef->AddComponentWith<TestStation>([&](TestStation& s) {
                s.holder = platform::Ref<items::GenericItemHolder>(pan);
                if (station) station(s);
            });
        }
        b.table = root->AddComponentWith<kitchen::CookingTable>([&](kitchen::CookingTable& t) {
            for (auto* h : b.holders) t.ingredientHolders.emplace_back(h);
            t.dishHolder = platform::Ref<items::TypedItemHolder>(b.dishes);
            t.chefManager = platform::Ref<kitchen::ChefManagerBase>(b.manager);
            t.dishInfo = &burger;
        });
        b.playerChef = root->AddComponent<kitchen::PlayerChefManager>();
        b.playerChef->onStart.AddListener([&b] { ++b.onStart; });
        b.playerChef->onFinish.AddListener([&b] { ++b.onFinish; });
        connections.push_back(b.manager->Finished.Connect([&b] { ++b.finished; }));
        connections.push_back(b.manager->GotIdle.Connect([&b] { ++b.gotIdle; }));
        root->SetActive(true);
        return b;
    }

    // One of each ingredient of the table, placed at once; the items in holder order.
    std::vector<items::IItem*> Feed(Built& b) {
        std::vector<items::IItem*> fed;
        for (auto* h : b.holders) {
            const auto* info = h->ingredientInfo;
            items::IItem* item = (info == &bun ? Make(bun) : Make(patty));
            EXPECT_TRUE(items::ItemHelper::AddItemImmediate(item, h));
            fed.push_back(item);
        }
        return fed;
    }

    characters::Humanoid* StaffChef(const std::string& name) {
        return Walker(name, glm::vec3(-4, 0, 3))
            ->sceneObject()
            .GetComponent<characters::Humanoid>();
    }

    // Steps until pred holds (checked after each frame); false after maxFrames.
    bool StepTo(const std::function<bool()>& pred, int maxFrames = 500) {
        return StepUntil(pred, maxFrames) > 0;
    }

    static std::vector<platform::Ref<items::IItem>> Refs(const std::vector<items::IItem*>& items) {
        return {items.begin(), items.end()};
    }
};

}  // namespace bistro::test
