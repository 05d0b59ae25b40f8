/*
 * Checks the sequences that walk a navigation character to a point, turn it to a facing, or do
 * both in turn. The fixture puts a counter across the middle of the floor and the walker on one
 * side, so goals on the other side need a way round. Each test starts a sequence, steps frames
 * until its handle stops running and then checks position and facing. Positions must match almost
 * exactly, while a facing counts as reached within five degrees.
 */
#include <gtest/gtest.h>

#include "characters/humanoids/HumanoidFixture.h"
#include "characters/humanoids/Movement_NavMeshExtensions.h"
#include "characters/humanoids/Turning.h"

namespace nav_mesh_extensions_test {

using namespace bistro;
using namespace bistro::platform;
using characters::Movement_NavMesh;
using characters::Movement_NavMeshExtensions;
using characters::Turning;
using test::DistSq;

namespace {

struct NavMeshExtensionsTest : test::HumanoidFixture {
    NavMeshExtensionsTest() {
        Floor(12, 12);
        // The counter covers x from -3 to 3 and z from -0.5 to 0.5.
        Obstacle("Counter", glm::vec3(0, 0, 0), glm::vec3(6, 1, 1));
        Surface();
        walker = Walker("Customer", {-2, 0, -3});
        Step();
    }
    bool Running(SequenceHandle h) { return app.sequences().IsRunning(h); }
    float FacingError(glm::vec3 forward) {
        return Turning::Angle(walker->transform().forward(), forward);
    }
    Movement_NavMesh* walker = nullptr;
};

TEST_F(NavMeshExtensionsTest, MoveToPositionEndsInTheFrameItStandsExactlyOnThePoint) {
    // The straight line from (-2, 0, -3) to here crosses the counter at x = -0.5, so the walk has
    // to go round an end.
    const glm::vec3 behindCounter(1, 0, 3);
    SequenceHandle h =
        walker->StartSequence(Movement_NavMeshExtensions::MoveToPosition(walker, behindCounter));
    ASSERT_TRUE(Running(h));
    const int frames = StepUntil([&] { return !Running(h); }, 500);
    ASSERT_GT(frames, 0);
    EXPECT_LT(DistSq(Pos(walker), behindCounter), 1e-10f);
    EXPECT_FALSE(walker->IsMoving());

    // Already there: the walk ends once the (re)started path is known, at the latest in
    // the next frame.
    h = walker->StartSequence(Movement_NavMeshExtensions::MoveToPosition(walker, behindCounter));
    EXPECT_LE(StepUntil([&] { return !Running(h); }, 5), 1);
}

TEST_F(NavMeshExtensionsTest, AlignRotationEndsAtOnceWhenFacingWithinFiveDegrees) {
    walker->transform().SetForward(glm::vec3(0, 0, 1));
    const glm::vec3 wanted = Math::AngleAxis(4.5f, glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    SequenceHandle h = walker->StartSequence(
        Movement_NavMeshExtensions::AlignRotationWith(walker, Pos(walker), wanted));
    // 4.5 degrees is inside the tolerance, so the sequence finishes while it is being started and
    // no step is needed.
    EXPECT_FALSE(Running(h));
    EXPECT_NEAR(FacingError(glm::vec3(0, 0, 1)), 0.0f, 1e-4f) << "no turn at all";
}

TEST_F(NavMeshExtensionsTest, AlignRotationTurnsAStepAFrameUntilWithinFiveDegrees) {
    walker->transform().SetForward(glm::vec3(0, 0, 1));
    walker->angularSpeed = 90.0f;  // 1.8 degrees a frame
    const glm::vec3 wanted(-1, 0, 0);
    SequenceHandle h = walker->StartSequence(
        Movement_NavMeshExtensions::AlignRotationWith(walker, Pos(walker), wanted));
    const int frames = StepUntil([&] { return !Running(h); }, 200);
    // 90 - 5 degrees at 1.8 a step: 48 steps, the first when started, and the end is seen
    // in the frame after the last step.
    EXPECT_EQ(frames, 48);
    EXPECT_LE(FacingError(wanted), 5.0f);
    // After 47 steps 90 - 84.6 = 5.4 degrees are left, still too many; the 48th leaves 3.6, which
    // is where the turn stops.
    EXPECT_GT(FacingError(wanted), 3.0f);
}

TEST_F(NavMeshExtensionsTest, MoveAndRotateToTransformGoesThereAndFacesItsWay) {
    SceneObject* seat = scene.CreateObject("Seat");
    seat->transform().SetPosition(glm::vec3(2, 0, 2.5f));
    seat->transform().SetForward(glm::vec3(0, 0, -1));  // toward the counter
    SequenceHandle h = walker->StartSequence(
        Movement_NavMeshExtensions::MoveAndRotateToTransform(walker, &seat->transform()));
    ASSERT_GT(StepUntil([&] { return !Running(h); }, 600), 0);
    EXPECT_LT(DistSq(Pos(walker), glm::vec3(2, 0, 2.5f)), 1e-10f);
    EXPECT_LE(FacingError(glm::vec3(0, 0, -1)), 5.0f);

    // Starts where the first walk ended, so the walker goes back round the counter, this time with
    // position and facing given directly.
    h = walker->StartSequence(Movement_NavMeshExtensions::MoveAndRotateTo(
        walker, glm::vec3(-3, 0, -2), glm::vec3(1, 0, 0)));
    ASSERT_GT(StepUntil([&] { return !Running(h); }, 600), 0);
    EXPECT_LT(DistSq(Pos(walker), glm::vec3(-3, 0, -2)), 1e-10f);
    EXPECT_LE(FacingError(glm::vec3(1, 0, 0)), 5.0f);
}

TEST_F(NavMeshExtensionsTest, AWalkRunByAnotherComponentEndsWhenTheWalkerGoes) {
    // The director merely hosts the sequence. It outlives the walker, so the sequence has to
    // notice by itself that the walker is gone.
    auto* director =
        scene.CreateObject("Director")->AddComponent<characters::HumanoidGraphicManager>();
    SequenceHandle h = director->StartSequence(Movement_NavMeshExtensions::MoveAndRotateTo(
        walker, glm::vec3(3, 0, 3), glm::vec3(1, 0, 0)));
    Step(5);
    // Shows the walk is still under way, so its end below comes from destroying the walker and not
    // from arriving.
    ASSERT_TRUE(Running(h));
    app.Destroy(&walker->sceneObject());
    Step();
    EXPECT_FALSE(Running(h));
}

}  // namespace

}  // namespace nav_mesh_extensions_test
