/*
 * Checks how bodies move over fixed steps and what disabling one does to its colliders. A test
 * sets fields on a body, runs frames of 0.02 s that each make one physics step, and compares the
 * transform with values worked out by hand. Trigger events, written to a shared journal by log
 * components, show when the world's view of a body changes.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace rigid_body_test {

using namespace bistro::platform;
using bistro::test::Journal;
using bistro::test::MakeBall;
using bistro::test::MakeObject;
using bistro::test::MakeTriggerBox;
using bistro::test::TriggerLog;

namespace {

struct RigidBodyTest : ::testing::Test {
    // Log components keep a pointer to the journal. Members are destroyed in reverse order, so
    // declaring it before app keeps it alive while app is torn down.
    Journal j;
    Application app;
    Scene& scene = app.CreateScene("t");

    // The expected positions below count on one physics step of 0.02 s per frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app.Frame(0.02f);
    }
};

TEST_F(RigidBodyTest, IntegratesVelocityAndAngularVelocityAboutWorldAxes) {
    SceneObject* o = MakeObject(scene, "mover", {1, 0, 0});
    o->transform().SetEulerAngles(
        {90, 0, 0});  // local axes tilted: the spin must still be about world y
    auto* body = o->AddComponent<RigidBody>();
    body->velocity = {1, 0, 2};
    // Angular velocity is in degrees per second: 50 steps of 0.02 s turn the body by 90 degrees.
    body->angularVelocity = {0, 90, 0};
    const glm::quat start = o->transform().rotation();
    Steps(50);  // one second
    const glm::vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    // Multiplying on the left applies the turn about the world axis; start * turn would spin about
    // the tilted local one.
    const glm::quat want = Math::AngleAxis(90, {0, 1, 0}) * start;
    // A quaternion and its negation are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), want)), 1.0f, 1e-4f);
}

TEST_F(RigidBodyTest, GravityOnlyForNonKinematicBodiesThatUseIt) {
    struct Case {
        bool kinematic, gravity, falls;
    };
    // The second case shows that being kinematic wins over useGravity.
    for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "kinematic " << c.kinematic << ", gravity " << c.gravity);
        SceneObject* o = MakeObject(scene, "b", {0, 0, 0});
        auto* body = o->AddComponent<RigidBody>();
        body->isKinematic = c.kinematic;
        body->useGravity = c.gravity;
        Steps(10);
        // v after k steps is -9.81 * 0.02 * k; the position sums those over k = 1..10.
        EXPECT_NEAR(body->velocity.y, c.falls ? -9.81f * 0.2f : 0.0f, 1e-4f);
        // The sum of 1 to 10 is 55, so the drop is about 0.216. It holds only if velocity is
        // updated before position; the other order would sum 0 to 9 and give 45.
        EXPECT_NEAR(o->transform().position().y, c.falls ? -9.81f * 0.02f * 0.02f * 55.0f : 0.0f,
                    1e-4f);
        app.Destroy(o);
    }
}

TEST_F(RigidBodyTest, MovePositionAndRotationReplaceTheNextStepsMotion) {
    SceneObject* o = MakeObject(scene, "b", {0, 0, 0});
    auto* body = o->AddComponent<RigidBody>();
    body->velocity = {1, 0, 0};
    body->angularVelocity = {0, 180, 0};
    const glm::quat target = Math::AngleAxis(30, {1, 0, 0});
    body->MovePosition({5, 0, 0});
    body->MoveRotation(target);
    EXPECT_EQ(o->transform().position(), glm::vec3(0, 0, 0))
        << "applied at the step, not at the call";

    // The first step lands on 5 exactly, so the velocity's 0.02 is not added on top, and the 3.6
    // degree spin is dropped as well. The target is used up by that step: the next one follows the
    // velocity again, to 5.02.
    Steps(1);
    EXPECT_NEAR(o->transform().position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), target)), 1.0f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(o->transform().position().x, 5.02f, 1e-5f);
}

TEST_F(RigidBodyTest, DisabledBodyStopsMovingAndItsCollidersTurnStatic) {
    MakeTriggerBox(scene, "zone", {0, 0, 0}, glm::vec3(4))
        ->sceneObject()
        .AddComponent<TriggerLog>(&j, "zone");
    RigidBody* body = MakeBall(scene, "ball", {0, 0, 0});
    body->velocity = {1, 0, 0};
    Steps(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"zone.enter:ball"}));

    j.Clear();
    // The collider loses its body at once, while the trigger hears of it at the next step. The
    // ball is still well inside the zone, so the exit comes from the lost body and not from
    // movement.
    body->SetEnabled(false);
    EXPECT_EQ(body->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
    Steps(1);
    // A static sphere in a static trigger is no pair.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"zone.exit:ball"}));
    // Still the position after the first step: 1 m/s for 0.02 s.
    EXPECT_NEAR(body->position().x, 0.02f, 1e-5f);
    EXPECT_EQ(PhysicsWorld::Of(app).bodyCount(), 0u);
}

}  // namespace

}  // namespace rigid_body_test
