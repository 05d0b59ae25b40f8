#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/DishTable.h"
#include "frenzy/FrenzyManager.h"
#include "items/Dish.h"
#include "items/DishInfo.h"
#include "kitchen/CookingTable.h"
#include "rewarded/FrenzyReservedShelver.h"
#include "staff/Humanoid_Shelver.h"
#include "staff/StaffFixture.h"
#include "testkit/ItemKinds.h"

namespace frenzy_reserved_shelver_test {

using namespace bistro;
using namespace bistro::test;
using Shelver = staff::Humanoid_Shelver;

namespace {

// One cooking line, the scene's own shelver (kept off: it only lends its targets) and the
// frenzy's shelver. Dishes are moved by hand where the stations' volumes would move them.
struct FrenzyReservedShelverTest : StaffFixture {
    items::DishInfo* dish = nullptr;
    items::TypedItemHolder* cooked = nullptr;
    items::TypedItemHolder* serving = nullptr;
    Shelver* reserved = nullptr;
    frenzy::FrenzyManager* frenzy = nullptr;

    FrenzyReservedShelverTest() {
        dish = &testkit::DishKind(app, scene, "Soup");
        cooked = TriggerHolder<items::TypedItemHolder>("SoupDishes", glm::vec3(-3, 0, 4), 4);
        auto* table = cooked->sceneObject().AddComponentWith<kitchen::CookingTable>(
            [&](kitchen::CookingTable& t) {
                t.dishHolder = platform::Ref<items::TypedItemHolder>(cooked);
                t.dishInfo = dish;
            });
        serving = TriggerHolder<items::TypedItemHolder>("SoupServings", glm::vec3(-3, 0, -4), 4);
        auto* dishTable = serving->sceneObject().AddComponentWith<customers::DishTable>(
            [&](customers::DishTable& d) {
                d.dish = dish;
                d.itemHolder = platform::Ref<items::TypedItemHolder>(serving);
            });
        Shelver::ShelverTarget target;
        target.cookingTable = platform::Ref<kitchen::CookingTable>(table);
        target.dishTable = platform::Ref<customers::DishTable>(dishTable);

        platform::SceneObject* idle = Spot("Idle", glm::vec3(0, 0, 0));
        Worker<Shelver>(
            "Shelver", glm::vec3(3, 0, 0), 5, [&](Shelver& s) { s.targets = {target}; }, false);
        reserved = Worker<Shelver>(
            "FrenzyShelver", glm::vec3(0, 0, 0), 5,
            [&](Shelver& s) { s.idlePosition = platform::Ref<platform::SceneObject>(idle); },
            false);

        platform::SceneObject* o = scene.CreateObject("Frenzy");
        o->SetActive(false);
        frenzy = o->AddComponentWith<frenzy::FrenzyManager>([&](frenzy::FrenzyManager& f) {
            f.shelver = platform::Ref<platform::SceneObject>(&reserved->sceneObject());
        });
        o->AddComponent<rewarded::FrenzyReservedShelver>();
        o->SetActive(true);
        Step(1);  // first activation hooks run with the frame
    }

    items::IItem* Cook() {
        items::IItem* d = dish->Template()->Create();
        EXPECT_TRUE(items::ItemHelper::AddItemImmediate(d, cooked));
        return d;
    }
    static bool Live(const items::IItem* item) { return item->sceneObject().activeInHierarchy(); }
};

TEST_F(FrenzyReservedShelverTest, WorksOnlyWhileTheFrenzyRunsWithTheOtherShelversTargets) {
    EXPECT_FALSE(reserved->sceneObject().activeSelf());
    ASSERT_EQ(reserved->targets.size(), 1u);
    EXPECT_EQ(reserved->targets[0].cookingTable.Get()->DishHolder(), cooked);

    Cook();
    frenzy->SetIsEnabled(true);
    EXPECT_TRUE(reserved->sceneObject().activeSelf());
    Step(3);
    EXPECT_EQ(reserved->CurrentTarget(), &reserved->targets[0]);
    frenzy->SetIsEnabled(false);
    EXPECT_FALSE(reserved->sceneObject().activeSelf());
}

// Switched off mid-carry, the shelver leaves nothing behind: the dish it already handed to
// the serving table arrives there, the dishes in its hands go back to their pool and its
// hands forget them, so a dish taken from the pool again is never pulled out of a station
// when the next frenzy starts.
TEST_F(FrenzyReservedShelverTest, SwitchedOffMidCarryItLeavesNothingBehind) {
    for (int i = 0; i < 3; ++i) Cook();
    frenzy->SetIsEnabled(true);
    Step(3);
    staff::StaffItemHolder_Typed* hands = Hands(reserved);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(items::ItemHelper::TransferItem(cooked, hands));
    Step(30);  // in the hands
    ASSERT_EQ(hands->UsableItemCount(), 3);
    ASSERT_TRUE(items::ItemHelper::TransferItem(hands, serving));  // flying out of the hands
    const std::vector<platform::Ref<items::IItem>> kept = {hands->Items()[0], hands->Items()[1]};

    frenzy->SetIsEnabled(false);
    Step(30);
    EXPECT_EQ(hands->TotalItemCount(), 0);
    ASSERT_EQ(serving->UsableItemCount(), 1) << "the handed dish arrives";
    items::IItem* served = serving->Items()[0].Get();
    EXPECT_TRUE(Live(served));
    EXPECT_TRUE(served->transform().IsChildOf(serving->ItemHolder()));
    for (const auto& k : kept) {
        ASSERT_TRUE(k);
        EXPECT_FALSE(Live(k.Get()));
        EXPECT_TRUE(k->IsFree());
    }

    // The freed dishes are cooked anew; the next frenzy must leave them where they are.
    std::vector<items::IItem*> again = {Cook(), Cook()};
    frenzy->SetIsEnabled(true);
    Step(2);
    for (items::IItem* d : again) {
        EXPECT_TRUE(Live(d));
        EXPECT_TRUE(cooked->HasItem(d) || hands->HasItem(d));
    }
    EXPECT_TRUE(Live(served));
    EXPECT_EQ(serving->UsableItemCount(), 1);
}

}  // namespace

}  // namespace frenzy_reserved_shelver_test
