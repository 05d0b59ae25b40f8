/*
 * Checks a rigid body that is steered by a direction and a speed ratio, with and without a probe
 * that keeps it on the ground. The tests set the steering directly or through the on-screen
 * joystick, run physics steps and read the body's velocity and facing. Ground patches laid at
 * chosen angles show which probe direction is accepted at a ledge. Joystick input takes two steps
 * to reach the body: one updates the steering, the next applies it as velocity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/Movement_Directional.h"
#include "characters/humanoids/Turning.h"
#include "platform/input/Pointer.h"

namespace movement_directional_test {

using namespace bistro;
using namespace bistro::platform;
using characters::Movement_Directional;
using characters::Turning;

namespace {

constexpr int kGroundLayer = 8;
// Layer masks hold one bit per layer, so layer 8 becomes 1 << 8 = 256.
constexpr std::uint32_t kGroundMask = 1u << kGroundLayer;

struct MovementDirectionalTest : test::HumanoidFixture {
    // A body at the origin facing +x, steered toward +z.
    Movement_Directional* Mover(std::uint32_t mask, float maxAngle, float step = 15.0f) {
        SceneObject* o = scene.CreateObject("Mover");
        // Starts a quarter turn away from the steered way, so the facing checks fail if the body
        // does not turn.
        o->transform().SetForward(glm::vec3(1, 0, 0));
        o->AddComponent<RigidBody>();
        auto* m = o->AddComponentWith<Movement_Directional>([&](Movement_Directional& d) {
            d.linearSpeed = 2.0f;
            d.angularSpeed = 1e6f;  // reaches the steered way in one step
            d.radius = 1.0f;
            d.groundLayerMask = mask;
            d.stayOnGroundMaxAngle = maxAngle;
            d.stayOnGroundStep = step;
        });
        m->SetMovementDirection(glm::vec3(0, 0, 1));
        m->SetLinearSpeedRatio(0.5f);
        return m;
    }
    // A small patch of ground (on the ground layer) where the probe turned by `degrees`
    // about world up looks down.
    void GroundAt(float degrees) {
        // The patch lies 1 m out, matching the mover's radius, with its top face at y = 0. It is
        // 0.1 wide while neighbouring probes 15 degrees apart land about 0.26 m from each other,
        // so one patch answers one probe angle.
        const glm::vec3 d = Math::AngleAxis(degrees, glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
        SceneObject* o = scene.CreateObject("Ground");
        grounds.push_back(o);
        o->layer = kGroundLayer;
        o->transform().SetPosition(glm::vec3(d.x, -0.05f, d.z));
        o->AddComponent<BoxCollider>()->size = glm::vec3(0.1f, 0.1f, 0.1f);
    }
    // Kept so that the ledge test can remove the patches of one case before laying the next.
    std::vector<SceneObject*> grounds;
    static glm::vec3 Horizontal(const RigidBody* b) { return {b->velocity.x, 0, b->velocity.z}; }
};

TEST_F(MovementDirectionalTest, WithoutAGroundMaskItWalksTheJoystickWayAtItsShareOfTheSpeed) {
    Movement_Directional* m = Mover(0, 0);
    m->Body()->velocity.y = -1.0f;
    // The multiplier is set on the class, not on this mover, and scales its speed: 2 * 3 * 0.5 = 3
    // m/s.
    characters::Movement::SetSpeedMultiplier(3.0f);
    Step();
    EXPECT_NEAR(m->Body()->velocity.z, 2.0f * 3.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(m->Body()->velocity.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m->Body()->velocity.y, -1.0f) << "vertical velocity is left alone";
    EXPECT_NEAR(Turning::Angle(m->transform().forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
    EXPECT_TRUE(m->IsMoving());
    EXPECT_EQ(m->Direction(), glm::vec3(0, 0, 1));

    // Freezing keeps the steering but makes the next step clear the horizontal velocity and the
    // spin.
    m->SetCanMove(false);
    m->Body()->angularVelocity = glm::vec3(0, 5, 0);
    Step();
    EXPECT_EQ(Horizontal(m->Body()), glm::vec3(0.0f));
    EXPECT_EQ(m->Body()->angularVelocity, glm::vec3(0.0f));
    EXPECT_FALSE(m->IsMoving()) << "frozen, though still steered";
}

TEST_F(MovementDirectionalTest, AtALedgeItTriesPlusThenMinusEachStepAndSlowsByTheCosine) {
    struct Case {
        const char* what;
        std::vector<float> ground;  // where ground patches lie, degrees off the joystick way
        float maxAngle;
        float acceptedDegrees;  // NaN: no ground, standing
    };
    // NaN compares unequal even to itself, so the loop has to ask std::isnan rather than use ==.
    const float kNone = std::nanf("");
    // Probes go 0, 15, -15, 30, -30 and so on, staying below the maximum. With ground at 30 and
    // -30 the first three miss and 30 wins; with ground at -15 and 30, -15 comes first. With a
    // maximum of 45 the last angle tried is -30, so ground at 60 is out of reach.
    const Case cases[] = {
        {"straight ahead", {0, 30}, 90, 0},
        {"plus before minus", {30, -30}, 90, 30},
        {"minus when plus has none", {-30}, 90, -30},
        {"smaller angles first", {-15, 30}, 90, -15},
        {"the maximum angle itself is not tried", {30}, 30, kNone},
        {"nothing within the maximum", {60}, 45, kNone},
        {"a maximum of 0 never finds ground", {0}, 0, kNone},
        {"a huge maximum gives up after half a turn", {}, 1e9f, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SceneObject* g : grounds) app.Destroy(g);
        grounds.clear();
        for (float a : c.ground) GroundAt(a);
        Movement_Directional* m = Mover(kGroundMask, c.maxAngle);
        Step();
        const glm::vec3 v = Horizontal(m->Body());
        if (std::isnan(c.acceptedDegrees)) {
            EXPECT_EQ(v, glm::vec3(0.0f));
        } else {
            const glm::vec3 bent =
                Math::AngleAxis(c.acceptedDegrees, glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
            // At 30 degrees the speed is 1 * cos 30 = 0.866, which splits into x = 0.433 and z =
            // 0.75.
            const float speed = 2.0f * 0.5f * std::cos(glm::radians(c.acceptedDegrees));
            EXPECT_NEAR(v.x, bent.x * speed, 1e-4f);
            EXPECT_NEAR(v.z, bent.z * speed, 1e-4f);
        }
        // Whatever way it slides, it looks the way the player steers.
        EXPECT_NEAR(Turning::Angle(m->transform().forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
        app.Destroy(&m->sceneObject());
    }
}

TEST_F(MovementDirectionalTest, TheJoystickSteersItUntilDisconnected) {
    Joystick();
    Movement_Directional* m = Mover(0, 0);
    m->inputProvider = &provider;
    // Clears the steering that Mover() set, so any movement from here on comes from the joystick.
    m->SetMovementDirection(glm::vec3(0.0f));
    Step();  // first activation connects
    ASSERT_TRUE(m->InputConnected());

    Pointer& pointer = Pointer::Of(app);
    pointer.PointerDown(Pointer::kMouse, {500, 500});
    Step();
    pointer.PointerMove(Pointer::kMouse, {548, 500});  // half the 96-pixel radius, to the right
    Step();
    EXPECT_EQ(m->MovementDirection(), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(m->LinearSpeedRatio(), 0.5f);
    Step();  // the next physics step walks it
    // The linear speed of 2 times the ratio of 0.5 gives 1 m/s.
    EXPECT_NEAR(m->Body()->velocity.x, 1.0f, 1e-5f);

    pointer.PointerUp(Pointer::kMouse, {548, 500});
    Step();
    EXPECT_EQ(m->MovementDirection(), glm::vec3(0.0f)) << "a release stops it";
    Step();
    EXPECT_EQ(Horizontal(m->Body()), glm::vec3(0.0f));

    pointer.PointerDown(Pointer::kMouse, {500, 500});
    Step();
    pointer.PointerMove(Pointer::kMouse, {500, 596});
    Step();
    EXPECT_EQ(m->MovementDirection(), glm::vec3(0, 0, 1));
    // Disconnecting clears the steering at once, without waiting for a step.
    m->SetInputConnected(false);
    EXPECT_EQ(m->MovementDirection(), glm::vec3(0.0f));
    pointer.PointerMove(Pointer::kMouse, {596, 500});
    Step();
    EXPECT_EQ(m->MovementDirection(), glm::vec3(0.0f)) << "no longer listening";
    // The pointer is still down at (596, 500), so after reconnecting the drag steers to the right
    // without a new press.
    m->SetInputConnected(true);
    Step();
    EXPECT_EQ(m->MovementDirection(), glm::vec3(1, 0, 0));
}

}  // namespace

}  // namespace movement_directional_test
