/*
 * Drives walking characters frame by frame and reads back what their animation driver wrote to the
 * model's animator. A test makes a walker, gives it a model and driver through Animated, then
 * steps at least one frame before reading parameters. The cook's test needs no frames, as it asks
 * the driver for its value directly.
 */
#include <gtest/gtest.h>

#include "characters/humanoids/HumanoidAnimator.h"
#include "characters/humanoids/HumanoidFixture.h"
#include "characters/player/HumanoidAnimatorPlayer.h"
#include "characters/player/PlayerSpeedBoost.h"

namespace humanoid_animator_test {

using namespace bistro;
using namespace bistro::platform;
using characters::HumanoidAnimator;
using characters::HumanoidGraphic;
using characters::Movement_NavMesh;

namespace {

struct HumanoidAnimatorTest : test::HumanoidFixture {
    // The floor comes first so that it is in the scene when the surface is built.
    HumanoidAnimatorTest() {
        Floor(12, 12);
        Surface();
    }
    // A walker wearing a model, with its animation driver.
    template <class A = HumanoidAnimator>
    A* Animated(Movement_NavMesh* m, float perUnitSpeed) {
        HumanoidGraphic* model = ModelTemplate("Model")->Get<HumanoidGraphic>(false);
        // The model is set before the driver is added, so the driver has a graphic from the start.
        m->GetComponent<characters::HumanoidGraphicManager>()->SetHumanoidGraphic(model);
        return m->sceneObject().AddComponentWith<A>(
            [&](A& a) { a.runAnimationSpeedPerUnitSpeed = perUnitSpeed; });
    }
    // Nothing in this chain is checked for null, so call it only after Animated has set a model.
    static Animator* AnimatorOf(Component* c) {
        return c->GetComponent<characters::HumanoidGraphicManager>()
            ->GetHumanoidGraphic()
            ->GetAnimator();
    }
};

TEST_F(HumanoidAnimatorTest, RunningFollowsIsMovingAndRunSpeedTheDeflection) {
    Movement_NavMesh* m = Walker("Customer", {-3, 0, 0});
    Animated(m, 0.5f);
    Step();
    Animator* a = AnimatorOf(m);
    EXPECT_FALSE(a->GetBool("Running"));

    // The 0.5 is the value given to Animated. Ratio 1 at speed 3.5 gives 0.7 + 0.8 = 1.5, halved
    // to 0.75; ratio 0 gives 0.4 at whatever speed.
    struct Case {
        float ratio, speed, runSpeed;
    };
    // 0.5 x (ratio x 0.2 x speed + 0.8)
    for (const Case c : {Case{0, 3.5f, 0.4f}, Case{1, 3.5f, 0.75f}, Case{0.5f, 4, 0.6f}}) {
        m->SetLinearSpeedRatio(c.ratio);
        m->SetLinearSpeed(c.speed);
        Step();
        EXPECT_FLOAT_EQ(a->GetFloat("RunSpeed"), c.runSpeed) << c.ratio << " " << c.speed;
    }

    const glm::vec3 target(3, 0, 0);
    m->SetDestination(target);
    Step();
    EXPECT_TRUE(a->GetBool("Running"));
    // The frame it arrives is the frame the run stops.
    ASSERT_GT(StepUntil([&] { return test::DistSq(Pos(m), target) < 1e-10f; }, 200), 0);
    // Read without another Step, so a driver lagging one frame behind the movement would fail
    // here.
    EXPECT_FALSE(a->GetBool("Running"));
}

TEST_F(HumanoidAnimatorTest, TheCooksRunCycleIgnoresTheSkatesExtraSpeed) {
    auto& remote = app.assets().Create<services::PlayerSpeedRemote>("PlayerSpeed");
    remote.remoteObject = {5.0f, 1.5f};
    characters::Humanoid_Player* player = Player({0, 0, 0});
    player->sceneObject().AddComponentWith<characters::PlayerSpeedBoost>(
        [&](characters::PlayerSpeedBoost& b) {
            b.remote = &remote;
            b.rollerSkateMultiplier = 2.0f;
        });
    auto* animator = player->sceneObject().AddComponentWith<characters::HumanoidAnimatorPlayer>(
        [](characters::HumanoidAnimatorPlayer& a) { a.runAnimationSpeedPerUnitSpeed = 0.6f; });
    // 0.6 divided by the skate multiplier 2.
    EXPECT_FLOAT_EQ(animator->RunAnimationSpeedPerUnitSpeed(), 0.3f);
}

}  // namespace

}  // namespace humanoid_animator_test
