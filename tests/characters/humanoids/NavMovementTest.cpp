/*
 * Checks characters that move on a navigation mesh: the plain walker, which follows paths, and the
 * cook, which switches between joystick steering and paths. The tests give destinations or
 * steering, step frames and compare position, facing, IsMoving and the settings that reach the
 * agent. Much of it concerns when a destination is taken, dropped or cleared, since callers may
 * repeat it every frame and wait for IsMoving to turn false. Frame time matters as well, because a
 * scaled clock slows the cook but not the walker's turning.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/Movement_Directional.h"
#include "characters/humanoids/Turning.h"
#include "platform/input/Pointer.h"

namespace nav_movement_test {

using namespace bistro;
using namespace bistro::platform;
using characters::Movement;
using characters::Movement_DirectionalNavMesh;
using characters::Movement_NavMesh;
using characters::Turning;
using test::DistSq;
using Mode = Movement_DirectionalNavMesh::ModeEnum;

namespace {

// A 12 x 12 m floor with a table in the middle.
struct NavMovementTest : test::HumanoidFixture {
    NavMovementTest() {
        Floor(12, 12);
        // The table reaches 0.6 m from the origin on each side. Tests that aim at its centre
        // expect the character to end up more than 0.9 m away from it.
        Obstacle("Table", glm::vec3(0, 0, 0), glm::vec3(1.2f, 1, 1.2f));
        Surface();
    }
    Movement_DirectionalNavMesh* Cook(glm::vec3 at = {-3, 0, -3}) {
        return Player(at)->GetMovement();
    }
};

TEST_F(NavMovementTest, WalksByPathAndStopsMovingExactlyOnItsDestination) {
    Movement_NavMesh* m = Walker("Customer", {-4, 0, -4});
    Step();
    EXPECT_FALSE(m->IsMoving()) << "standing on its own spot";
    EXPECT_EQ(m->Direction(), glm::vec3(0.0f));

    const glm::vec3 target(4, 0, 3);
    m->SetDestination(target);
    EXPECT_TRUE(m->IsMoving());
    // Right after the order, Direction() points straight at the target even though that line
    // crosses the table, passing z = -0.5 at x = 0. The limit of 0.999 allows about 2.6 degrees.
    EXPECT_GT(glm::dot(m->Direction(), glm::normalize(target - Pos(m))), 0.999f);
    int frames = 0;
    // The frame limit ends the loop if the walker never arrives; the assertion after it then
    // reports the failure.
    while (m->IsMoving() && frames < 400) {
        Step();
        ++frames;
    }
    ASSERT_LT(frames, 400);
    EXPECT_LT(DistSq(Pos(m), target), 1e-10f);
    EXPECT_EQ(m->Direction(), glm::vec3(0.0f));

    // Standing on its destination while a new path there is being worked out counts as
    // moving: a walk-to sequence must not end before the path is known.
    ASSERT_TRUE(m->Agent()->SetDestination(Pos(m)));
    // The order above went to the agent itself, because the walker's own SetDestination drops a
    // point nearly equal to the last one and no path would be pending.
    EXPECT_TRUE(m->Agent()->pathPending());
    EXPECT_TRUE(m->IsMoving());
    Step();
    EXPECT_FALSE(m->IsMoving());
}

TEST_F(NavMovementTest, ANearlyEqualDestinationIsDroppedAndCanMoveSwitchesTheAgent) {
    Movement_NavMesh* m = Walker("Customer", {-4, 0, -4});
    Step();
    const glm::vec3 first(3, 0, -4);
    m->SetDestination(first);
    struct Case {
        glm::vec3 offset;
        bool changes;
    };
    // 0.2 away is 0.04 squared: below the 0.05 threshold.
    for (const Case c :
         {Case{{0.2f, 0, 0}, false}, Case{{0, 0, -0.22f}, false}, Case{{0.25f, 0, 0}, true}}) {
        // Squared, the three offsets are 0.04, 0.0484 and 0.0625, so just the last one passes the
        // threshold.
        SCOPED_TRACE(c.offset.x + c.offset.z);
        // Brings every case back to the same starting destination before the offset is applied.
        m->SetDestination(first);
        const glm::vec3 before = m->Agent()->destination();
        m->SetDestination(first + c.offset);
        EXPECT_EQ(m->Agent()->destination() != before, c.changes);
    }

    m->SetCanMove(false);
    EXPECT_FALSE(m->IsMoving());
    // A destination given while frozen does not start a walk, and it is not remembered either: the
    // same point given again after unfreezing is accepted below.
    m->SetDestination(glm::vec3(-3, 0, 4));
    EXPECT_FALSE(m->Agent()->enabled()) << "a frozen character's agent is switched off";
    const glm::vec3 frozenAt = Pos(m);
    Step(20);
    EXPECT_EQ(Pos(m), frozenAt);
    // Allowing movement does not switch the agent on by itself; the next SetDestination does.
    m->SetCanMove(true);
    EXPECT_FALSE(m->IsMoving()) << "the agent is still off until the next destination";
    m->SetDestination(glm::vec3(-3, 0, 4));
    EXPECT_TRUE(m->Agent()->enabled());
    EXPECT_TRUE(m->IsMoving());
}

// Staff head for a table's holder, a point off the mesh, every frame: the agent walks to the
// nearest mesh point and must stand there, done, instead of planning anew each frame and
// creeping toward it for good.
TEST_F(NavMovementTest, AnOffMeshPointGivenEveryFrameIsWalkedToOnceAndStoodOn) {
    Movement_NavMesh* m = Walker("Porter", {-4, 0, -4});
    Step();
    const glm::vec3 holder(0, 0, 0);  // inside the table
    int frames = 0;
    do {
        // The order comes before the step, as a caller that repeats its goal every frame would do
        // it.
        m->SetDestination(holder);
        Step();
    } while (m->IsMoving() && ++frames < 400);
    ASSERT_LT(frames, 400) << "still moving, " << glm::distance(Pos(m), holder) << " m off";
    const glm::vec3 there = Pos(m);
    // The walker stands exactly on the mesh point the agent chose, not on the holder it was sent
    // to.
    EXPECT_EQ(there, m->Agent()->destination());
    EXPECT_GT(glm::length(there), 0.9f);  // outside the table
    for (int i = 0; i < 30; ++i) {
        m->SetDestination(holder);
        // Asked before the step, because a newly planned path would count as moving right here.
        // The holder is over 0.9 m from where the walker stands, so a comparison with the agent's
        // own destination would never find the two nearly equal.
        EXPECT_FALSE(m->IsMoving()) << i;
        Step();
    }
    EXPECT_EQ(Pos(m), there);
}

TEST_F(NavMovementTest, SpeedReachesTheAgentWithAccelerationForOneSecondToFullSpeed) {
    Movement::SetSpeedMultiplier(2.0f);
    Movement_NavMesh* m = Walker("Worker", {-4, 0, -4}, [](Movement_NavMesh& n) {
        n.linearSpeed = 1.5f;
        n.angularSpeed = 200.0f;
        // A range of one value makes the drawn priority predictable.
        n.avoidancePriorityRange = {7, 7};
    });
    Step();
    EXPECT_FLOAT_EQ(m->Agent()->speed, 3.0f);
    // The acceleration is the square of the effective speed: 1.5 * 2 = 3 gives 9 here, and 2.5 * 2
    // = 5 gives 25 below.
    EXPECT_FLOAT_EQ(m->Agent()->acceleration, 9.0f);
    EXPECT_FLOAT_EQ(m->Agent()->angularSpeed, 200.0f);
    EXPECT_EQ(m->Agent()->avoidancePriority, 7);

    int changes = 0;
    EventConnection c = m->SpeedChanged.Connect([&] { ++changes; });
    // The change reaches the agent at once, without a step. LinearSpeed() returns the plain 2.5,
    // while the agent gets the multiplied 5.
    m->SetLinearSpeed(2.5f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(m->LinearSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(m->Agent()->speed, 5.0f);
    EXPECT_FLOAT_EQ(m->Agent()->acceleration, 25.0f);

    // Priorities are drawn from the whole inclusive range.
    std::vector<Movement_NavMesh*> crowd;
    crowd.reserve(40);
    // With 40 even draws from three values, the chance that one of them never appears is below one
    // in a million.
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(Walker("W", {4, 0, 4}, [](Movement_NavMesh& n) {
            n.avoidancePriorityRange = {10, 12};
        }));
    }
    Step();
    std::set<int> drawn;
    for (Movement_NavMesh* w : crowd) drawn.insert(w->Agent()->avoidancePriority);
    EXPECT_EQ(drawn, (std::set<int>{10, 11, 12}));
}

TEST_F(NavMovementTest, PhysicsNeverPushesANavigationCharacter) {
    Movement_NavMesh* walker = Walker("Customer", {-4, 0, -4});
    Movement_DirectionalNavMesh* cook = Cook();
    // The two characters have different types, so both are cast to Movement to give the list a
    // single element type.
    for (Movement* m : {static_cast<Movement*>(walker), static_cast<Movement*>(cook)}) {
        m->Body()->velocity = glm::vec3(1, 0.25f, -1);
        m->Body()->angularVelocity = glm::vec3(0, 30, 0);
    }
    Step();
    for (Movement* m : {static_cast<Movement*>(walker), static_cast<Movement*>(cook)}) {
        // The horizontal push is removed, while the vertical part stays as it was.
        EXPECT_EQ(m->Body()->velocity, glm::vec3(0, 0.25f, 0));
        EXPECT_EQ(m->Body()->angularVelocity, glm::vec3(0.0f));
    }
}

// Turning steps use each kind's own frame time: unscaled for the plain
// kinds, scaled for the cook, so a slowed game slows the cook's turning too.
TEST_F(NavMovementTest, GradualLookAtTurnsByAngularSpeedTimesTheRightFrameTime) {
    Movement_NavMesh* walker = Walker("Customer", {-4, 0, -4});
    Movement_DirectionalNavMesh* cook = Cook();
    SceneObject* o = scene.CreateObject("Directional");
    o->transform().SetPosition(glm::vec3(4, 0, 4));
    o->AddComponent<RigidBody>();
    auto* plain = o->AddComponent<characters::Movement_Directional>();
    app.time().timeScale = 0.5f;
    // Runs a frame at half speed, so that the scaled and unscaled frame times used below differ.
    Step();
    struct Case {
        Movement* movement;
        float degreesPerFrame;
    };
    // 90 degrees a second over 0.02 s make 1.8 degrees; at half time the cook gets 0.9.
    for (const Case c : {Case{walker, 1.8f}, Case{plain, 1.8f}, Case{cook, 0.9f}}) {
        SCOPED_TRACE(c.movement->sceneObject().name());
        c.movement->angularSpeed = 90.0f;
        Transform& t = c.movement->transform();
        t.SetForward(glm::vec3(0, 0, 1));
        // Takes a point to look at, not a direction, hence the offset from the own position. One
        // call makes one turning step, while LookAt below turns all the way at once.
        c.movement->GradualLookAt(t.position() + glm::vec3(1, 0, 0));
        EXPECT_NEAR(Turning::Angle(t.forward(), glm::vec3(0, 0, 1)), c.degreesPerFrame, 1e-3f);
        c.movement->LookAt(t.position() + glm::vec3(0, 0, -2));
        EXPECT_NEAR(Turning::Angle(t.forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-3f);
    }
    EXPECT_TRUE(cook->Agent()->updateRotation) << "the agent's own turning is back on";
}

TEST_F(NavMovementTest, TeleportWarpsOntoTheMesh) {
    Movement_NavMesh* m = Walker("Customer", {-4, 0, -4});
    Step();
    // The move takes effect within the call, so the position is checked without a step.
    m->TeleportToPosition(glm::vec3(4, 0, -4));
    EXPECT_EQ(Pos(m), glm::vec3(4, 0, -4));
    EXPECT_FALSE(m->IsMoving()) << "standing where it landed";
    m->TeleportToPosition(glm::vec3(0, 0, 0));  // inside the table: the nearest free spot
    EXPECT_GT(glm::length(Pos(m)), 0.9f);
}

TEST_F(NavMovementTest, TheCookWalksByJoystickAtScaledTimeAndIgnoresDestinationsThen) {
    Movement_DirectionalNavMesh* cook = Cook({-3, 0, -3});
    Step();
    ASSERT_EQ(cook->Mode(), Mode::directional);
    EXPECT_FALSE(cook->IsMoving());

    cook->SetDestination(glm::vec3(3, 0, 3));
    Step(5);
    EXPECT_EQ(Pos(cook), glm::vec3(-3, 0, -3)) << "no paths while steered by joystick";

    // 4 m/s at half deflection and half time: 1 m/s of real time.
    app.time().timeScale = 0.5f;
    cook->SetMovementDirection(glm::vec3(1, 0, 0));
    cook->SetLinearSpeedRatio(0.5f);
    EXPECT_TRUE(cook->IsMoving());
    EXPECT_EQ(cook->Direction(), glm::vec3(1, 0, 0));
    Step(50);
    // 50 frames of 0.02 s are one second, and 4 * 0.5 * 0.5 = 1 m takes the cook from x = -3 to
    // -2.
    EXPECT_NEAR(Pos(cook).x, -2.0f, 1e-3f);
    EXPECT_NEAR(Pos(cook).z, -3.0f, 1e-4f);
    EXPECT_NEAR(Turning::Angle(cook->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-3f);

    // The steering is still set, yet a frozen cook neither counts as moving nor leaves its place.
    cook->SetCanMove(false);
    EXPECT_FALSE(cook->IsMoving());
    Step(10);
    EXPECT_NEAR(Pos(cook).x, -2.0f, 1e-3f);
}

TEST_F(NavMovementTest, SwitchingModeStopsClearsThePathAndMovesTheJoystickConnection) {
    Joystick();
    Movement_DirectionalNavMesh* cook = Cook({-3, 0, -3});
    Step();
    ASSERT_TRUE(cook->InputConnected());
    Pointer& pointer = Pointer::Of(app);
    pointer.PointerDown(Pointer::kMouse, {500, 500});
    Step();
    // The pointer goes up and stays down until the end of the test, which the last checks rely on.
    pointer.PointerMove(Pointer::kMouse, {500, 700});
    Step();
    ASSERT_EQ(cook->MovementDirection(), glm::vec3(0, 0, 1));

    cook->SetMode(Mode::path);
    // Steering and connection are both cleared inside SetMode, before any step runs.
    EXPECT_EQ(cook->MovementDirection(), glm::vec3(0.0f));
    EXPECT_FALSE(cook->InputConnected());
    const glm::vec3 stoppedAt = Pos(cook);
    Step(5);
    EXPECT_EQ(Pos(cook), stoppedAt) << "the held joystick no longer moves it";
    EXPECT_FALSE(cook->IsMoving());

    const glm::vec3 spot(3, 0, -3);
    cook->SetDestination(spot);
    EXPECT_TRUE(cook->IsMoving());
    Step(10);
    ASSERT_TRUE(cook->IsMoving());
    // Setting the mode it already has is not skipped; it stops the walk and makes the cook's own
    // position the destination.
    cook->SetMode(Mode::path);  // clears the path: it stands where it is
    EXPECT_LT(DistSq(cook->Agent()->destination(), Pos(cook)), 1e-10f);
    EXPECT_FALSE(cook->IsMoving());

    // The same spot as before must be accepted again. Had the cleared walk left it behind as the
    // last destination, it would be dropped as nearly equal and the cook would not move.
    cook->SetDestination(spot);
    ASSERT_GT(StepUntil([&] { return !cook->IsMoving(); }, 300), 0);
    EXPECT_LT(DistSq(Pos(cook), spot), 1e-10f);

    cook->SetMode(Mode::directional);
    EXPECT_TRUE(cook->InputConnected());
    Step();  // the finger is still down: the next drag frame steers again
    EXPECT_EQ(cook->MovementDirection(), glm::vec3(0, 0, 1));
    EXPECT_TRUE(cook->IsMoving());
}

}  // namespace

}  // namespace nav_movement_test
