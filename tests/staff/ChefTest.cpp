/*
 * Walks chefs to a cooking table's spot and watches the station manager: a stocked station waits
 * until a chef has arrived, and that chef becomes its main chef. Switching a chef off gives up the
 * post at once, but a run already started goes on to its end. The tests feed the station before or
 * after a chef is present to tell a missing cook from missing ingredients.
 */
#include <gtest/gtest.h>

#include <string>

#include "kitchen/KitchenFixture.h"
#include "staff/Humanoid_Chef.h"
#include "testkit/Characters.h"

namespace chef_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct ChefTest : KitchenFixture {
    staff::Humanoid_Chef* Chef(const std::string& name, kitchen::CookingTable* table,
                               glm::vec3 at) {
        platform::SceneObject* o = testkit::WalkerBody(scene, name, at);
        auto* chef = o->AddComponentWith<staff::Humanoid_Chef>([&](staff::Humanoid_Chef& c) {
            c.cookingTable = platform::Ref<kitchen::CookingTable>(table);
        });
        // The table reference is set before this call, so the chef has its table when it is
        // switched on.
        o->SetActive(true);
        return chef;
    }
};

TEST_F(ChefTest, WalksToTheCookSpotAndOnlyThenTakesTheStationOver) {
    Built& b = Table({&bun}, 2);
    Feed(b);
    staff::Humanoid_Chef* chef = Chef("Chef", b.table, glm::vec3(-4, 0, 3));
    // True before any frame has run, so activation alone sends the chef off.
    EXPECT_TRUE(chef->goingToTable);
    Step(10);
    EXPECT_FALSE(b.manager->HasMainChef()) << "still on its way";
    EXPECT_FALSE(b.manager->IsBusy());

    ASSERT_TRUE(StepTo([&] { return b.manager->HasMainChef(); }, 600));
    EXPECT_EQ(b.manager->MainChef(), chef);
    EXPECT_FALSE(chef->goingToTable);
    EXPECT_LT(glm::distance(Pos(chef), b.spot->transform().position()), 0.1f);
    EXPECT_TRUE(b.manager->IsBusy()) << "its arrival starts the waiting run";
}

TEST_F(ChefTest, DisabledMidRunTheRunStillFinishesAndTheNextWaitsForACook) {
    Built& b = Table({&bun}, 2);
    Feed(b);
    staff::Humanoid_Chef* chef = Chef("Chef", b.table, glm::vec3(-4, 0, 3));
    ASSERT_TRUE(StepTo([&] { return b.station->CurrentState() == State::running; }, 800));

    chef->sceneObject().SetActive(false);
    EXPECT_FALSE(b.manager->HasMainChef());
    EXPECT_TRUE(b.manager->IsBusy());

    ASSERT_TRUE(StepTo([&] { return b.finished == 1; }, 300));
    Step(20);
    EXPECT_EQ(b.dishes->TotalItemCount(), 1);
    EXPECT_FALSE(b.manager->IsBusy());

    Feed(b);
    Step(30);
    // The station is fed again but the count stays at the 1 left by the first run.
    EXPECT_EQ(b.station->prepStarts, 1) << "no cook, no second run";
    EXPECT_FALSE(b.manager->IsBusy());
}

TEST_F(ChefTest, ASecondChefLeavingDoesNotUnseatTheFirst) {
    Built& b = Table({&bun}, 2);
    staff::Humanoid_Chef* first = Chef("First", b.table, glm::vec3(-4, 0, 3));
    // The first chef must hold the post before the second exists, or the second could win the race
    // to the spot.
    ASSERT_TRUE(StepTo([&] { return b.manager->HasMainChef(); }, 600));
    // The spot is taken, so the second one never gets there.
    staff::Humanoid_Chef* second = Chef("Second", b.table, glm::vec3(-4, 0, -3));
    Step(100);
    EXPECT_EQ(b.manager->MainChef(), first);

    second->sceneObject().SetActive(false);
    EXPECT_EQ(b.manager->MainChef(), first);
}

}  // namespace

}  // namespace chef_test
