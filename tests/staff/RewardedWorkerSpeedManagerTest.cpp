/*
 * Checks that a worker's walking speed follows the frenzy: the designer speed of 2.0 times the
 * multiplier 2.5 gives 5.0, and the end of the frenzy restores 2.0. One test switches the frenzy
 * around an existing worker, the other adds the worker while it is already on.
 */
#include <gtest/gtest.h>

#include "characters/humanoids/HumanoidFixture.h"
#include "frenzy/FrenzyManager.h"
#include "staff/RewardedWorkerSpeedManager.h"

namespace rewarded_worker_speed_manager_test {

using namespace bistro;
using namespace bistro::test;

namespace {

struct RewardedWorkerSpeedManagerTest : HumanoidFixture {
    frenzy::FrenzyManager* frenzy =
        scene.CreateObject("Frenzy")->AddComponentWith<frenzy::FrenzyManager>(
            [](frenzy::FrenzyManager& f) { f.multiplier = 2.5f; });

    RewardedWorkerSpeedManagerTest() {
        Floor(6, 6);
        Surface();
    }

    characters::Movement_NavMesh* SpeedManagedWorker() {
        characters::Movement_NavMesh* m =
            Walker("Worker", glm::vec3(0),
                   [](characters::Movement_NavMesh& mm) { mm.linearSpeed = 2.0f; });
        // Added after the walker has its speed of 2.0, which is the value the manager has to keep
        // as its default.
        m->sceneObject().AddComponent<staff::RewardedWorkerSpeedManager>();
        return m;
    }
};

TEST_F(RewardedWorkerSpeedManagerTest, FollowsTheFrenzyFromTheDesignerSpeed) {
    characters::Movement_NavMesh* m = SpeedManagedWorker();
    Step();
    EXPECT_FLOAT_EQ(m->LinearSpeed(), 2.0f);
    frenzy->SetIsEnabled(true);
    // Read without a step in between, so the switch itself must change the speed.
    EXPECT_FLOAT_EQ(m->LinearSpeed(), 5.0f);
    frenzy->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(m->LinearSpeed(), 2.0f) << "back to the designer speed, not divided down";
}

TEST_F(RewardedWorkerSpeedManagerTest, AWorkerArrivingDuringAFrenzyStartsFast) {
    frenzy->SetIsEnabled(true);
    characters::Movement_NavMesh* m = SpeedManagedWorker();
    Step();
    EXPECT_FLOAT_EQ(m->LinearSpeed(), 5.0f);
    // Had the raised 5.0 been stored as the default, the end of the frenzy would leave the worker
    // fast.
    EXPECT_FLOAT_EQ(
        m->sceneObject().GetComponent<staff::RewardedWorkerSpeedManager>()->DefaultSpeed(), 2.0f);
}

}  // namespace

}  // namespace rewarded_worker_speed_manager_test
