// Every shipped restaurant, each loaded from the real data folder: what a world's data must hold
// for customers to be served at all, whatever its layout. A customer carries its whole order to
// a seat, so hands and seats hold the largest order; a customer orders every dish whose station
// is open and waits at its serving table, so that table opens no later than the station; and
// the restaurants together use every station kind there is.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "customers/CustomerItemHolder.h"
#include "customers/CustomerOrderProvider.h"
#include "customers/CustomerOrderProviderImpl.h"
#include "customers/CustomerSpawner.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DishTable.h"
#include "customers/Humanoid_Customer.h"
#include "frame/loading/WorldData.h"
#include "game/Game.h"
#include "items/ItemInfo.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "kitchen/CookingTable.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableProgressionManager.h"

namespace worlds_data_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr int kAtStart = -1;  // opens with the world, before any pad

struct WorldsDataTest : ::testing::Test {
    Application app{Config()};

    static AppConfig Config() {
        AppConfig config;
        config.dataDir = BISTRO_DATA_DIR;
        return config;
    }

    WorldsDataTest() { AudioOutput::Set(app, std::make_unique<SilentAudioOutput>()); }

    std::vector<frame::WorldData*> Worlds() {
        auto* list = app.assets().Load<frame::ScriptableWorldDataList>("Worlds");
        return list ? list->value : std::vector<frame::WorldData*>{};
    }

    bool Load(const frame::WorldData& world) {
        if (!app.LoadScene(world.Scene())) return false;
        app.Frame(0.02f);
        return app.activeScene() && app.activeScene()->name() == world.Scene();
    }

    // The pads in unlock order: the one that waits for nothing, then each one that waits for
    // the pad before it.
    std::vector<progression::Unlockable*> Chain() const {
        const auto all = app.FindObjectsOfType<progression::Unlockable>(true);
        auto* order = app.FindObjectOfType<progression::UnlockableProgressionManager>();
        std::vector<progression::Unlockable*> chain;
        if (!order) return chain;
        progression::Unlockable* previous = nullptr;
        for (std::size_t n = 0; n < all.size(); ++n) {
            auto next = std::find_if(all.begin(), all.end(), [&](progression::Unlockable* p) {
                return order->FindRequirement(p) == previous &&
                       std::find(chain.begin(), chain.end(), p) == chain.end();
            });
            if (next == all.end()) break;
            chain.push_back(*next);
            previous = *next;
        }
        return chain;
    }

    // The place in the chain of the pad that brings `object`, or kAtStart.
    static int OpensAt(const SceneObject& object,
                       const std::vector<progression::Unlockable*>& chain) {
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            for (std::size_t i = 0; i < chain.size(); ++i) {
                const Animator* group = chain[i]->unlockedGroup.Get();
                if (group && &group->sceneObject() == &t->sceneObject()) return static_cast<int>(i);
            }
        }
        return kAtStart;
    }
};

TEST_F(WorldsDataTest, HandsAndSeatsHoldTheLargestOrderInEveryWorld) {
    ASSERT_TRUE(game::PrepareGame(app).ok());
    ASSERT_GE(Worlds().size(), 3u);
    for (frame::WorldData* world : Worlds()) {
        SCOPED_TRACE(world->Scene());
        ASSERT_TRUE(Load(*world));
        int largest = 0;
        for (auto* impl : app.FindObjectsOfType<customers::CustomerOrderProviderImpl>(true))
            largest = std::max(largest, impl->MaximumTotalItemCount());
        ASSERT_GT(largest, 0);
        auto spawners = app.FindObjectsOfType<customers::CustomerSpawner>(true);
        ASSERT_FALSE(spawners.empty());
        for (auto* spawner : spawners) {
            customers::Humanoid_Customer* regular = spawner->customerTemplate.Get();
            ASSERT_NE(regular, nullptr);
            ASSERT_NE(regular->ItemHolder(), nullptr);
            EXPECT_GE(regular->ItemHolder()->Capacity(), largest);
        }
        auto seats = app.FindObjectsOfType<customers::DiningSeatItemHolder>(true);
        ASSERT_FALSE(seats.empty());
        for (auto* seat : seats) EXPECT_GE(seat->Capacity(), largest) << seat->sceneObject().name();
    }
}

TEST_F(WorldsDataTest, EveryDishOnTheMenuHasAServingTableOpenNoLaterThanItsFirstStation) {
    ASSERT_TRUE(game::PrepareGame(app).ok());
    for (frame::WorldData* world : Worlds()) {
        SCOPED_TRACE(world->Scene());
        ASSERT_TRUE(Load(*world));
        const auto chain = Chain();
        ASSERT_FALSE(chain.empty());
        // Earliest opening of a serving table, and of a station, for each dish.
        std::map<const items::ItemInfoBase*, int> table, station;
        auto earliest = [](std::map<const items::ItemInfoBase*, int>& m,
                           const items::ItemInfoBase* dish, int at) {
            auto [it, added] = m.emplace(dish, at);
            if (!added) it->second = std::min(it->second, at);
        };
        for (auto* t : app.FindObjectsOfType<customers::DishTable>(true))
            earliest(table, t->dish, OpensAt(t->sceneObject(), chain));
        for (auto* s : app.FindObjectsOfType<kitchen::CookingTable>(true))
            earliest(station, s->DishInfo(), OpensAt(s->sceneObject(), chain));
        auto* menu = app.FindObjectOfType<customers::CustomerOrderProvider>(true);
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->dishes.empty());
        for (const items::DishInfo* dish : menu->dishes) {
            SCOPED_TRACE(dish->name());
            ASSERT_TRUE(station.count(dish)) << "no station cooks it";
            ASSERT_TRUE(table.count(dish)) << "no serving table lays it out";
            EXPECT_LE(table[dish], station[dish]);
        }
        // And nothing is cooked that is not on the menu: it would pile up unserved.
        for (const auto& [dish, at] : station) {
            EXPECT_NE(std::find(menu->dishes.begin(), menu->dishes.end(), dish), menu->dishes.end())
                << dish->name() << " is cooked but never ordered";
        }
    }
}

TEST_F(WorldsDataTest, TheWorldsTogetherUseEveryStationKind) {
    ASSERT_TRUE(game::PrepareGame(app).ok());
    const ClassRegistry& registry = ClassRegistry::Global();
    std::set<std::string> kinds, used;
    const std::string prefix = "ChefManagerImpl_";
    for (const ClassInfo* c : registry.All())
        if (c->isComponent && c->name.rfind(prefix, 0) == 0) kinds.insert(c->name);
    ASSERT_GE(kinds.size(), 14u);
    for (frame::WorldData* world : Worlds()) {
        ASSERT_TRUE(Load(*world)) << world->Scene();
        for (auto* s : app.FindObjectsOfType<kitchen::CookingTable>(true)) {
            const kitchen::ChefManagerBase* cm = s->ChefManager();
            ASSERT_TRUE(cm && cm->Impl()) << s->sceneObject().name();
            used.insert(registry.ClassOf(*cm->Impl())->name);
        }
    }
    std::vector<std::string> missing;
    std::set_difference(kinds.begin(), kinds.end(), used.begin(), used.end(),
                        std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << "no world uses " << ::testing::PrintToString(missing);
}

}  // namespace

}  // namespace worlds_data_test
